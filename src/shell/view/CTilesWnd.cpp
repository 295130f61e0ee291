// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CTilesWnd.h"

#include "shell/base/ToolWindowMnemonics.h"
#include "shell/dialogs/CTextureListBox.h"
#include "shell/document/CT7WinDoc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace t7 {

namespace {

using Kind = TilePaletteHolder::Kind;

} // namespace

// Shows the document's tile palette and lets the user change it. The palette is the only store of
// the choice: a control's signal writes to m_doc.tiles, whose Changed signal leads to Refresh,
// which sets the controls from the palette. m_refreshing is raised meanwhile, so that the signals
// set off by Refresh itself are not written back as user choices. The controls must all exist
// before the first Refresh, and the window is filled and sized before its saved placement is
// restored.
CTilesWnd::CTilesWnd(CT7WinDoc& doc, QWidget* owner)
    : QDialog(owner, Qt::Tool), m_doc(doc),
      m_placement(*this, QString::fromLatin1(PlacementName),
                  ToolWindowPlacement::FirstPlace::BottomLeft) {
    setObjectName(QStringLiteral("Tiles"));
    setWindowTitle(tr("Tiles"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    auto* kinds = new QHBoxLayout;
    m_lids = new QRadioButton(tr("&Lids"), this);
    m_lids->setObjectName(QStringLiteral("lids"));
    m_sides = new QRadioButton(tr("&Sides"), this);
    m_sides->setObjectName(QStringLiteral("sides"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_lids);
    group->addButton(m_sides);
    kinds->addWidget(m_lids);
    kinds->addWidget(m_sides);
    kinds->addStretch();
    layout->addLayout(kinds);

    m_list = new CTextureListBox(this);
    m_list->setObjectName(QStringLiteral("tiles"));
    m_list->SetPaletteLook(CellSide);
    // Rows that wrap with the window's width and scroll downwards.
    m_list->setFlow(QListView::LeftToRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Room for three cells each way: 3 * 44 + 24 = 156 pixels wide and 3 * 44 = 132 high.
    m_list->setMinimumSize(3 * CellSide + 24, 3 * CellSide);
    layout->addWidget(m_list, 1);

    auto* turns = new QHBoxLayout;
    m_rotationLabel = new QLabel(tr("&Rotation:"), this);
    m_rotation = new QComboBox(this);
    m_rotation->setObjectName(QStringLiteral("rotation"));
    // The order matters: the row index itself is stored as the lid rotation, so 180 is kept as 2,
    // and Refresh uses that number as the index again.
    for (const char* degrees : {"0", "90", "180", "270"})
        m_rotation->addItem(QString::fromLatin1(degrees));
    m_rotationLabel->setBuddy(m_rotation);
    m_flip = new QCheckBox(tr("&Flip"), this);
    m_flip->setObjectName(QStringLiteral("flip"));
    turns->addWidget(m_rotationLabel);
    turns->addWidget(m_rotation);
    turns->addWidget(m_flip);
    turns->addStretch();
    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("current"));
    turns->addWidget(m_current);
    layout->addLayout(turns);
    new ToolWindowMnemonics(*this);

    connect(m_lids, &QRadioButton::toggled, this, [this](bool on) {
        // Switching kinds toggles both buttons; testing on lets only the newly chosen one act.
        if (on && !m_refreshing)
            m_doc.tiles.Show(Kind::Lids);
    });
    connect(m_sides, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_refreshing)
            m_doc.tiles.Show(Kind::Sides);
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Neither an empty selection nor tile 0 is passed on as a choice.
        if (!m_refreshing && m_list->Selected() > 0)
            m_doc.tiles.Choose(ShownKind(), m_list->Selected());
    });
    connect(m_rotation, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the box has no current row, which is no rotation.
        if (!m_refreshing && index >= 0)
            m_doc.tiles.SetLidRotation(index);
    });
    connect(m_flip, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_doc.tiles.SetSideFlip(on);
    });

    resize(6 * CellSide + 40, 5 * CellSide + 70);
    Refresh(true);
    m_placement.Restore();
    connect(&doc.tiles, &TilePaletteHolder::Changed, this, [this] { Refresh(); });
    connect(&doc, &CT7WinDoc::ViewsNeedUpdate, this, [this](const ViewUpdate& update) {
        // Map edits arrive through this signal too; only a new style makes the images stale.
        if (update.style)
            Refresh(true);
    });
}

CTilesWnd::~CTilesWnd() = default;

// Asks the palette rather than the radio buttons, so it holds even while Refresh is still setting
// them.
Kind CTilesWnd::ShownKind() const {
    return m_doc.tiles.Get().Shown();
}

void CTilesWnd::Refresh(bool styleChanged) {
    // A counter and not a flag: if a Refresh runs inside another, the guard stays up until the
    // outer one ends. Any return added below must lower it again, or the controls stop writing to
    // the palette.
    ++m_refreshing;
    const TilePalette& palette = m_doc.tiles.Get();
    const Kind kind = palette.Shown();
    const bool lids = kind == Kind::Lids;
    (lids ? m_lids : m_sides)->setChecked(true);
    const int count = palette.Count(kind);
    // The images are set again only when they can differ. A new choice, rotation or flip within
    // the same kind keeps the list and just moves the selection. m_listedCount starts at -1, which
    // no real count equals.
    if (styleChanged || kind != m_listed || count != m_listedCount) {
        m_list->SetImages(lids ? m_doc.style.lidTiles : m_doc.style.sideTiles, count);
        m_listed = kind;
        m_listedCount = count;
    }
    // Comes after SetImages, so that the tile is picked out in the list now shown.
    m_list->Select(palette.Current(kind));
    m_rotation->setCurrentIndex(palette.Brush().lidRotation);
    m_flip->setChecked(palette.Brush().sideFlip);
    // Only the turn of the kind shown.
    m_rotationLabel->setVisible(lids);
    m_rotation->setVisible(lids);
    m_flip->setVisible(!lids);
    // With a count of 0 or 1 there is no tile above 0 to choose, and the label stays empty.
    m_current->setText(count > 1 ? CTextureListBox::TileText(palette.Current(kind)) : QString());
    --m_refreshing;
}

} // namespace t7
