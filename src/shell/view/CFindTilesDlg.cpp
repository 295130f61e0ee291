// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CFindTilesDlg.h"

#include "core/edit/TileReplace.h"
#include "shell/base/ToolWindowMnemonics.h"
#include "shell/base/Translations.h"
#include "shell/document/CT7WinDoc.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace t7 {

namespace {

// Builds the Find and Replace Tiles window and turns its fields into calls on the search and
// replace code. Both actions read the number boxes and radio buttons afresh, so the window keeps
// no copy of the choices, and both use m_finder, one for the next match and the other for the
// scope. A match goes to the shared selection and then out as JumpRequested; a replacement goes
// through the document's Apply. TileBox keeps tiles within 1 to 255, so the casts to uint8_t lose
// nothing and 0 cannot be entered.
QSpinBox* TileBox(QWidget* parent, const char* name, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, 255);
    box->setValue(value);
    return box;
}

// Radio buttons with the same parent exclude each other, so the faces and the scope need a group
// box each as parent to keep one choice in both.
QRadioButton* Choice(QWidget* parent, const QString& text, const char* name, QLayout* layout) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

} // namespace

CFindTilesDlg::CFindTilesDlg(CT7WinDoc& doc, QWidget* owner)
    : QDialog(owner), m_doc(doc), m_placement(*this, QString::fromLatin1(PlacementName),
                                              ToolWindowPlacement::FirstPlace::TopCentre) {
    setObjectName(QStringLiteral("FindReplaceTiles"));
    setWindowTitle(tr("Find and Replace Tiles"));
    auto* layout = new QVBoxLayout(this);
    // The window takes its size from the layout, so it grows when the message appears and shrinks
    // when it is hidden, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* numbers = new QFormLayout;
    m_find = TileBox(this, "findTile", 1);
    m_replace = TileBox(this, "replaceTile", 1);
    numbers->addRow(tr("&Find tile:"), m_find);
    numbers->addRow(tr("&Replace with:"), m_replace);
    layout->addLayout(numbers);

    auto* choices = new QHBoxLayout;
    auto* faces = new QGroupBox(tr("Fa&ces"), this);
    auto* facesLayout = new QVBoxLayout(faces);
    m_lids = Choice(faces, tr("&Lids"), "lids", facesLayout);
    m_sides = Choice(faces, tr("&Sides"), "sides", facesLayout);
    m_both = Choice(faces, tr("&Both"), "both", facesLayout);
    m_both->setChecked(true);
    auto* scope = new QGroupBox(tr("Look &in"), this);
    auto* scopeLayout = new QVBoxLayout(scope);
    m_inSelection = Choice(scope, tr("In the s&election"), "inSelection", scopeLayout);
    m_inMap = Choice(scope, tr("In the whole &map"), "inMap", scopeLayout);
    m_inMap->setChecked(true);
    scopeLayout->addStretch();
    choices->addWidget(faces);
    choices->addWidget(scope);
    layout->addLayout(choices);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* findNext = buttons->addButton(tr("Find &Next"), QDialogButtonBox::ActionRole);
    findNext->setObjectName(QStringLiteral("findNext"));
    findNext->setDefault(true);
    QPushButton* replaceAll = buttons->addButton(tr("Replace &All"), QDialogButtonBox::ActionRole);
    replaceAll->setObjectName(QStringLiteral("replaceAll"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    layout->addWidget(buttons);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);
    new ToolWindowMnemonics(*this);

    connect(findNext, &QPushButton::clicked, this, &CFindTilesDlg::FindNext);
    connect(replaceAll, &QPushButton::clicked, this, &CFindTilesDlg::ReplaceAll);
    // Hides the window without destroying it, so the numbers, the choices and m_finder are still
    // there when it is shown again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // What was said is about the numbers of the moment.
    for (QSpinBox* box : {m_find, m_replace})
        connect(box, &QSpinBox::valueChanged, this, [this] { Say(QString()); });

    // Lays out the window while it is still hidden, so that it has its real size before it is
    // placed.
    layout->activate();
    m_placement.Restore();
}

CFindTilesDlg::~CFindTilesDlg() = default;

// Both is the fallback and m_both is not asked, so a further choice of faces would need its own
// test here.
TileFaces CFindTilesDlg::Faces() const {
    return m_lids->isChecked()    ? TileFaces::Lids
           : m_sides->isChecked() ? TileFaces::Sides
                                  : TileFaces::Both;
}

bool CFindTilesDlg::InSelection() const {
    return m_inSelection->isChecked();
}

void CFindTilesDlg::Say(const QString& text) {
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

bool CFindTilesDlg::FindNext() {
    const int tile = m_find->value();
    const std::optional<CubeBox> found = m_finder.FindNext(m_doc.map.grid, uint8_t(tile), Faces(),
                                                           InSelection(), m_doc.selection.Get());
    if (!found) {
        Say(tr("Tile %1 is not used here.").arg(tile));
        return false;
    }
    Say(QString());
    // Set before the jump, so that the shared box is already the found cube when the view is asked
    // to centre on it.
    m_doc.selection.Set(Selection(*found));
    emit JumpRequested(found->x0, found->y0);
    return true;
}

bool CFindTilesDlg::ReplaceAll() {
    const int from = m_find->value();
    // After a find the shared selection is just the cube found, so the scope is taken from
    // m_finder, which gets both the choice and the selection, and not from the selection alone.
    TileReplace::Result result =
        TileReplace::Run(m_doc.map.grid, uint8_t(from), uint8_t(m_replace->value()), Faces(),
                         m_finder.Scope(InSelection(), m_doc.selection.Get()));
    // No faces can have two causes: replacing 5 by 5 gives the first message, replacing 5 by 9
    // where no 5 is in the scope gives the second.
    if (result.faces == 0) {
        Say(from == m_replace->value() ? tr("Nothing to replace: the tiles are the same.")
                                       : tr("Tile %1 is not used here.").arg(from));
        return false;
    }
    // Run only prepares the edit; Apply makes it a named step of the document. If that is refused,
    // the earlier message stays. Only the edit is moved from, so the counts in result still hold
    // for the text below.
    if (!m_doc.Document().Apply(std::move(result.edit), StepName))
        return false;
    Say(Translated(TileReplace::CountText(result.faces, result.cubes)) + QLatin1Char('.'));
    return true;
}

} // namespace t7
