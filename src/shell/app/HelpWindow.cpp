// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app/HelpWindow.h"

#include "shell/base/CommandCatalog.h"
#include "shell/base/PaletteSvgIconEngine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace t7 {

namespace {

// The titles of the help page's sections, its contents heading and its title, as the page
// writes them; the page's own text stays English.
constexpr const char* PageTitles[] = {
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Opening a map"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Saving"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Exporting a 3D model"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Making a new map"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Moving around the map"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Layers and objects on screen"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Selecting cubes"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Changing a texture"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "The Cube Edit window"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Paint Mode"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "The Tiles window"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Find and Replace Tiles"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Build Up and Dig Down"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Auto Slope"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Copy and paste"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Editing objects and cars"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Undo and Redo"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Recovering unsaved changes"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Maps changed by another program"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "The Mini-Map"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "The Selector"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Map Problems"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Toolbar buttons"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Keys"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "What's This?"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "Contents"),
    QT_TRANSLATE_NOOP("t7::HelpWindow", "T7Win Help"),
};

// Shows the toolbar's pictures as the toolbar does, their marks in the palette's text colour,
// and draws them again when the palette changes.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // QTextBrowser calls this for the page and again for each picture in it. Help pages and
    // toolbar icons get their own treatment; any other resource, or an icon that fails to load,
    // goes to the base class.
    QVariant loadResource(int type, const QUrl& name) override {
        const QString path = name.path();
        if (type == QTextDocument::HtmlResource && name.scheme() == QLatin1String("qrc") &&
            path.startsWith(QLatin1String("/help/"))) {
            // The base class delivers the page's raw bytes. They are decoded as UTF-8 here, and
            // the browser gets text in which the titles are already translated.
            const QVariant page = QTextBrowser::loadResource(type, name);
            return HelpWindow::TranslatedTitles(QString::fromUtf8(page.toByteArray()));
        }
        if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("qrc") &&
            path.startsWith(QLatin1String("/icons/")) && path.endsWith(QLatin1String(".svg"))) {
            // The URL's path lacks the colon that marks a Qt resource file: "qrc:/icons/a.svg" has
            // the path "/icons/a.svg" and is opened as ":/icons/a.svg".
            const QIcon icon = PaletteSvgIconEngine::Icon(QLatin1Char(':') + path);
            // The size is in logical pixels and the ratio scales it: at a ratio of 2 a picture of
            // 32 by 32 device pixels is asked for, which still takes 16 by 16 in the page.
            if (!icon.isNull())
                return icon.pixmap(QSize(HelpWindow::PictureSide, HelpWindow::PictureSide),
                                   devicePixelRatioF());
        }
        return QTextBrowser::loadResource(type, name);
    }

protected:
    // The pictures are pixmaps with the old colours already drawn in, so repainting is not enough:
    // the page is loaded again, which sends its pictures through loadResource once more.
    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        const bool palette = event->type() == QEvent::PaletteChange ||
                             event->type() == QEvent::ApplicationPaletteChange;
        // Without a source there is no page to reload, as when a palette event comes before the
        // constructor has set one.
        if (palette && !source().isEmpty())
            reload();
    }
};

} // namespace

// Qt::Window makes this a window of its own even when it has a parent; without the flag it would
// be drawn inside the parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    CommandCatalog::LoadResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("T7Win Help"));

    // Has to be a HelpBrowser, though the member's type is QTextBrowser: its loadResource override
    // does the translating and the drawing of icons. The window owns it as its Qt parent.
    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);
    // Loads the page at once. As the first source set, it also becomes the browser's home, which
    // the Contents button returns to.
    m_browser->setSource(QUrl(QString::fromLatin1(StartPage)));

    auto* back = new QPushButton(tr("&Back"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* close = new QPushButton(tr("Close"), this);
    // Set by hand because backwardAvailable is connected only after the first page has loaded, so
    // no signal has told the button its starting state.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    // Closing only hides the window, since WA_DeleteOnClose is not set here; shown again, it is
    // still at the page the reader left.
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    resize(620, 640);
}

HelpWindow::~HelpWindow() = default;

// Works by plain text replacement, one title at a time, over the whole page, so a title that
// stands both in the contents list and as a heading changes in both places. A title must match its
// table entry exactly, including case, and have no tag or line break inside it.
QString HelpWindow::TranslatedTitles(QString html) {
    for (const char* title : PageTitles) {
        // tr() can take a variable here because QT_TRANSLATE_NOOP has listed the strings under
        // this class's own context. Without a translation it returns the English text, and the
        // title is skipped.
        const QString translated = tr(title);
        if (translated == QLatin1String(title))
            continue;
        // A title stands between tags: ">Saving<" is a title, "Saving maps" in a sentence is not.
        const QString english = QString::fromUtf8(title).toHtmlEscaped();
        // The translation is escaped because it goes into HTML: an "&" in it has to become "&amp;"
        // to be shown as written.
        html.replace(QLatin1Char('>') + english + QLatin1Char('<'),
                     QLatin1Char('>') + translated.toHtmlEscaped() + QLatin1Char('<'));
    }
    return html;
}

} // namespace t7
