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

// Shows the toolbar's pictures as the toolbar does, their marks in the palette's text colour,
// and draws them again when the palette changes.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        const QString path = name.path();
        if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("qrc") &&
            path.startsWith(QLatin1String("/icons/")) && path.endsWith(QLatin1String(".svg"))) {
            const QIcon icon = PaletteSvgIconEngine::Icon(QLatin1Char(':') + path);
            if (!icon.isNull())
                return icon.pixmap(QSize(HelpWindow::PictureSide, HelpWindow::PictureSide),
                                   devicePixelRatioF());
        }
        return QTextBrowser::loadResource(type, name);
    }

protected:
    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        const bool palette = event->type() == QEvent::PaletteChange ||
                             event->type() == QEvent::ApplicationPaletteChange;
        if (palette && !source().isEmpty())
            reload();
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    CommandCatalog::LoadResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("T7Win Help"));

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setSource(QUrl(QString::fromLatin1(StartPage)));

    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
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

} // namespace t7
