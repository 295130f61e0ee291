// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

namespace t7 {

// Named figures gathered over several runs, reported as their minimum and median.
class RunFigures {
public:
    void Add(const std::string& name, double value) { m_values[name].push_back(value); }
    // Adds every "name=value" word of line (as a child process prints its figures).
    void AddWords(const std::string& line);

    const std::vector<double>& Values(const std::string& name) const;
    double Min(const std::string& name) const;
    double Median(const std::string& name) const;

    // Prints one line: label, then the minimum and median of name with unit.
    void Report(const std::string& label, const std::string& name, const char* unit) const;

    static double MedianOf(std::vector<double> values);

private:
    std::map<std::string, std::vector<double>> m_values;
};

} // namespace t7
