// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace t7::test {

// A control's text as the user reads it: the mnemonic marker "&" dropped and "&&" shown as "&".
inline QString ShownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace t7::test
