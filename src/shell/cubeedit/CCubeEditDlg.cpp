// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/cubeedit/CCubeEditDlg.h"

#include "core/edit/FaceTile.h"
#include "shell/base/ToolWindowMnemonics.h"
#include "shell/cubeedit/CCubePreviewWnd.h"
#include "shell/dialogs/DibImageConversion.h"
#include "shell/document/CT7WinDoc.h"

#include "ui_CCubeEditDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace t7 {

namespace {

using Check = CubeEditMerge::Check;

// Shows the merged properties of the selected cubes and writes the user's changes back as an edit.
// Refresh goes from map to window: m_merge reads the selection, then the preview, the controls and
// the face strip are set from it. Apply goes the other way: the controls and the preview's block
// are read into m_merge, whose edit goes to the document. Tiles chosen for faces live in the
// preview's workingBlock until then, so a Refresh before Apply drops them.
Qt::CheckState ToQt(Check c) {
    switch (c) {
    case Check::Checked:
        return Qt::Checked;
    case Check::Greyed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// The reverse of ToQt: greyed and partially checked stand for each other, so a state shown and
// read back is unchanged.
Check FromQt(Qt::CheckState s) {
    switch (s) {
    case Qt::Checked:
        return Check::Checked;
    case Qt::PartiallyChecked:
        return Check::Greyed;
    default:
        return Check::Clear;
    }
}

// The lists' words ("[Unchanged]", the block types) in the user's language; numbers stay.
void Fill(QComboBox* box, std::span<const char* const> entries) {
    // The order of the entries matters: ShowControls and ReadControls exchange the position in the
    // list, not the word.
    for (const char* entry : entries)
        box->addItem(QCoreApplication::translate(CubeEditMerge::TranslationContext, entry));
}

// The wait cursor for as long as it lives.
class BusyCursor {
public:
    // Qt stacks override cursors, so each one set needs exactly one restore; copying is ruled out
    // below to keep the two in balance.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// The strip's pointers are null until AddFaceStrip has run, and ShowFaces uses them unchecked, so
// the strip must be made before the first Refresh.
struct CCubeEditDlg::Controls {
    Ui::CCubeEditDlg ui;
    // The face strip: one button per face in CubeFace order, and All Sides.
    std::array<QToolButton*, CubeFaceCount> faces{};
    QPushButton* allSides = nullptr;

    // The boxes whose click order the constructor corrects; one left out would keep Qt's own
    // order.
    std::array<QCheckBox*, 8> Checks() const {
        return {ui.up,   ui.down,          ui.left,          ui.right,
                ui.flat, ui.flipLeftRight, ui.flipTopBottom, ui.railway};
    }
};

CCubeEditDlg::CCubeEditDlg(CT7WinDoc& doc, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_c(std::make_unique<Controls>()), m_doc(doc),
      m_placement(*this, QString::fromLatin1(PlacementName),
                  ToolWindowPlacement::FirstPlace::TopLeft) {
    m_c->ui.setupUi(this);
    setObjectName(QStringLiteral("CubeEdit"));
    setWindowTitle(tr("Cube Edit"));
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Fill(m_c->ui.lidRotation, CubeEditMerge::LidRotationEntries());
    Fill(m_c->ui.blockType, CubeEditMerge::BlockTypeEntries());
    Fill(m_c->ui.trafficLight, CubeEditMerge::TrafficLightEntries());
    Fill(m_c->ui.remap, CubeEditMerge::RemapEntries());

    // A click cycles clear, checked, greyed; the box's own cycle is clear, greyed, checked, so
    // each state it lands on is moved one further.
    for (QCheckBox* box : m_c->Checks())
        connect(box, &QCheckBox::clicked, box,
                [box] { box->setCheckState(Qt::CheckState((int(box->checkState()) + 1) % 3)); });
    connect(m_c->ui.apply, &QPushButton::clicked, this, &CCubeEditDlg::Apply);
    // Reverting is just reading the map again, which overwrites whatever was not applied.
    connect(m_c->ui.revert, &QPushButton::clicked, this, &CCubeEditDlg::Refresh);

    m_preview = new CCubePreviewWnd(m_c->ui.previewArea);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->SetStyle(&m_doc.style);
    m_preview->SetDocument(&m_doc);
    m_c->ui.previewArea->layout()->addWidget(m_preview);
    // Needs m_preview, which it connects to, and the preview's place in the form.
    AddFaceStrip();
    // Made after the strip because it watches only the widgets that exist by now. The dialog owns
    // it as its parent.
    new ToolWindowMnemonics(*this);

    // Restore expects the window to have its own size already.
    adjustSize();
    m_placement.Restore();
    Refresh();
    // Either signal fills the window from the map again, so changes not yet applied are lost when
    // the selection changes.
    connect(&doc, &CT7WinDoc::ViewsNeedUpdate, this, &CCubeEditDlg::Refresh);
    connect(&doc.selection, &SelectionHolder::Changed, this, &CCubeEditDlg::Refresh);
}

CCubeEditDlg::~CCubeEditDlg() = default;

void CCubeEditDlg::Refresh() {
    // Apply compares this count to learn whether its edit caused a refresh.
    ++m_refreshes;
    m_merge.Refresh(m_doc.map.grid, m_doc.selection.Get());
    // The preview draws again only when it shows another cube: a frame of it costs as much as
    // a small frame of the map.
    const Block block = m_merge.PreviewBlock();
    const CubeEditMerge::FaceFlags mixed = m_merge.PreviewFaceMixed();
    // Both parts count: the same block with other faces mixed is a different picture.
    if (!(block == m_preview->workingBlock && mixed == m_preview->previewFaceMixed)) {
        m_preview->workingBlock = block;
        m_preview->previewFaceMixed = mixed;
        m_preview->update();
    }
    ShowControls(m_merge.ShownControls());
    // Comes after the preview is set, since the strip reads its block and mixed flags from there.
    ShowFaces();
}

void CCubeEditDlg::Apply() {
    BusyCursor busy;
    // Everything is read before the edit is applied, because the refresh that the edit sets off
    // overwrites the controls and the preview.
    m_merge.ReadControls(ReadControls(), m_preview->workingBlock, m_preview->previewFaceMixed);
    // The edit's update refreshes this window; when nobody was told (the edit did not fit), it
    // still shows the map as it is.
    const uint64_t refreshes = m_refreshes;
    m_doc.Document().Apply(m_merge.Edit(m_doc.map.grid, m_doc.selection.Get()),
                           QT_TRANSLATE_NOOP("t7::EditHistory", "Cube Edit"));
    // If the count was 7 and is still 7, no signal reached Refresh and it is called here; at 8 the
    // window is already up to date.
    if (m_refreshes == refreshes)
        Refresh();
}

void CCubeEditDlg::ShowControls(const CubeEditMerge::Controls& c) {
    const Ui::CCubeEditDlg& ui = m_c->ui;
    // Setting a state from code does not emit clicked, so the handler that moves a clicked box one
    // state further stays out of this.
    ui.up->setCheckState(ToQt(c.up));
    ui.down->setCheckState(ToQt(c.down));
    ui.left->setCheckState(ToQt(c.left));
    ui.right->setCheckState(ToQt(c.right));
    ui.lidRotation->setCurrentIndex(c.lidRotation);
    ui.flat->setCheckState(ToQt(c.flat));
    ui.blockType->setCurrentIndex(c.blockType);
    ui.flipLeftRight->setCheckState(ToQt(c.flipLeftRight));
    ui.flipTopBottom->setCheckState(ToQt(c.flipTopBottom));
    ui.trafficLight->setCurrentIndex(c.trafficLight);
    ui.slope->setText(QString::fromStdString(c.slope));
    ui.remap->setCurrentIndex(c.remap);
    ui.railway->setCheckState(ToQt(c.railway));
}

void CCubeEditDlg::AddFaceStrip() {
    auto* strip = new QVBoxLayout;
    strip->setSpacing(2);
    for (CubeFace face : AllCubeFaces) {
        auto* button = new QToolButton(this);
        // Built from the untranslated name, so it is the same in every language: the lid's button
        // is "lidFace", the top side's "topFace".
        button->setObjectName(
            QStringLiteral("%1Face").arg(QString::fromLatin1(FaceName(face)).toLower()));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The window's letters are all taken; Tab reaches the strip.
        button->setProperty(ToolWindowMnemonics::WithoutMnemonic, true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setIconSize(QSize(FaceIconSide, FaceIconSide));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setToolTip(tr(FaceTip(face)));
        connect(button, &QToolButton::clicked, this,
                [this, face] { m_preview->ChooseTexture(face); });
        strip->addWidget(button);
        // Stored under the face's own number, which is how ShowFaces finds it again.
        m_c->faces[size_t(face)] = button;
    }
    m_c->allSides = new QPushButton(tr("All Sides..."), this);
    m_c->allSides->setObjectName(QStringLiteral("allSides"));
    // A push button in a dialog is autoDefault from the start and could become the one that Enter
    // presses.
    m_c->allSides->setAutoDefault(false);
    m_c->allSides->setProperty(ToolWindowMnemonics::WithoutMnemonic, true);
    connect(m_c->allSides, &QPushButton::clicked, this, [this] { m_preview->ChooseAllSides(); });
    strip->addWidget(m_c->allSides);
    strip->addStretch();
    // Beside the preview, before the directions.
    m_c->ui.upper->insertLayout(1, strip);
    // Only the strip is redrawn after a choice; a full Refresh would put the map's tiles back over
    // it.
    connect(m_preview, &CCubePreviewWnd::FacesChosen, this, &CCubeEditDlg::ShowFaces);
}

// Returns the English source text, only marked for translation: FaceText passes it to tr, while
// the object names need it as it is.
const char* CCubeEditDlg::FaceName(CubeFace face) {
    switch (face) {
    case CubeFace::Lid:
        return QT_TR_NOOP("Lid");
    case CubeFace::TopSide:
        return QT_TR_NOOP("Top");
    case CubeFace::BottomSide:
        return QT_TR_NOOP("Bottom");
    case CubeFace::LeftSide:
        return QT_TR_NOOP("Left");
    case CubeFace::RightSide:
        return QT_TR_NOOP("Right");
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

const char* CCubeEditDlg::FaceTip(CubeFace face) {
    switch (face) {
    case CubeFace::Lid:
        return QT_TR_NOOP("Choose the lid tile");
    case CubeFace::TopSide:
        return QT_TR_NOOP("Choose the top tile");
    case CubeFace::BottomSide:
        return QT_TR_NOOP("Choose the bottom tile");
    case CubeFace::LeftSide:
        return QT_TR_NOOP("Choose the left tile");
    case CubeFace::RightSide:
        return QT_TR_NOOP("Choose the right tile");
    }
    return "";
}

QString CCubeEditDlg::FaceText(CubeFace face, const Block& block, bool mixed) {
    // Two lines on the button: "Lid" above "12" for tile 12, or above "[--]" when the selected
    // cubes differ in that face.
    return tr(FaceName(face)) + QLatin1Char('\n') +
           (mixed ? QStringLiteral("[--]") : QString::number(FaceTile::Tile(block, face)));
}

void CCubeEditDlg::ShowFaces() {
    const Block& block = m_preview->workingBlock;
    for (CubeFace face : AllCubeFaces) {
        QToolButton* button = m_c->faces[size_t(face)];
        const bool mixed = m_preview->previewFaceMixed[size_t(face)] != 0;
        button->setText(FaceText(face, block, mixed));
        const int tile = FaceTile::Tile(block, face);
        // A mixed face and tile 0 have no picture. Lid and side tiles are looked up separately, so
        // the kind of face decides which picture a number means.
        const CDibImage32* image = mixed || tile == 0             ? nullptr
                                   : FaceTile::UsesLidTiles(face) ? m_doc.style.LidTile(tile)
                                                                  : m_doc.style.SideTile(tile);
        // An empty square keeps every button's text in line.
        QPixmap picture(FaceIconSide, FaceIconSide);
        picture.fill(Qt::transparent);
        // With no image, or an empty one, the transparent square stays and the icon keeps its
        // size.
        if (image && !image->IsEmpty())
            picture = QPixmap::fromImage(DibImageConversion::Opaque(*image).scaled(
                FaceIconSide, FaceIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        button->setIcon(QIcon(picture));
    }
}

// The counterpart of ShowControls, field by field: a control added to one must be added to the
// other, or Apply would not see what the user set. The face tiles are not among them; Apply takes
// those from the preview.
CubeEditMerge::Controls CCubeEditDlg::ReadControls() const {
    const Ui::CCubeEditDlg& ui = m_c->ui;
    CubeEditMerge::Controls c;
    c.up = FromQt(ui.up->checkState());
    c.down = FromQt(ui.down->checkState());
    c.left = FromQt(ui.left->checkState());
    c.right = FromQt(ui.right->checkState());
    c.lidRotation = ui.lidRotation->currentIndex();
    c.flat = FromQt(ui.flat->checkState());
    c.blockType = ui.blockType->currentIndex();
    c.flipLeftRight = FromQt(ui.flipLeftRight->checkState());
    c.flipTopBottom = FromQt(ui.flipTopBottom->checkState());
    c.trafficLight = ui.trafficLight->currentIndex();
    c.slope = ui.slope->text().toStdString();
    c.remap = ui.remap->currentIndex();
    c.railway = FromQt(ui.railway->checkState());
    return c;
}

} // namespace t7
