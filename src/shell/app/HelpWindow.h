// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace t7 {

// The non-modal window that explains how to use the editor.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* StartPage = "qrc:/help/index.html";
    // The side of the toolbar pictures the pages show, in logical pixels.
    static constexpr int PictureSide = 16;

    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    QTextBrowser* Browser() const { return m_browser; }

    // A help page with its section titles, contents heading and title in the user's language.
    static QString TranslatedTitles(QString html);

private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace t7
