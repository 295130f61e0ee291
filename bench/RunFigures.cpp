// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/RunFigures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace t7 {

// Words without an equals sign are skipped. The name ends at the first one, and atof reads the
// leading number after it, so "wall=12.5ms" adds 12.5 and a value that is no number adds 0.
void RunFigures::AddWords(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (const size_t eq = word.find('='); eq != std::string::npos)
            Add(word.substr(0, eq), std::atof(word.c_str() + eq + 1));
}

const std::vector<double>& RunFigures::Values(const std::string& name) const {
    // Shared empty list, static so that the reference returned for an unknown name stays valid.
    static const std::vector<double> none;
    const auto it = m_values.find(name);
    return it == m_values.end() ? none : it->second;
}

double RunFigures::Min(const std::string& name) const {
    const std::vector<double>& values = Values(name);
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double RunFigures::Median(const std::string& name) const {
    return MedianOf(Values(name));
}

// Takes its own copy, so sorting leaves the stored run order alone.
double RunFigures::MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // With no values, n / 2 - 1 below would wrap around.
    if (n == 0)
        return 0;
    // For 4, 1, 3, 2 the sorted middle pair is 2 and 3, giving 2.5.
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

void RunFigures::Report(const std::string& label, const std::string& name, const char* unit) const {
    std::printf("  %-52s min %8.2f  median %8.2f %s\n", label.c_str(), Min(name), Median(name),
                unit);
}

} // namespace t7
