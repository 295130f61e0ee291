// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/InfoTexts.h"

#include "core/text/UiText.h"

namespace t7 {

namespace {

// Holds the built-in help texts in one constant table and looks them up by number. Each entry is a
// single "KEY:body" string: Text finds it by id, and Split cuts it into the settings key and the
// body to show. A caller checks the result of Text for null before handing it to Split, because a
// string_view cannot be made from a null pointer. Nothing here changes at run time, so the two
// functions share no state beyond the table.
struct Entry {
    int id;
    const char* text;
};

// The key stands outside the translation mark, so that only the body is offered for translation;
// the compiler then joins the adjacent literals into one string. A key must hold no colon of its
// own, because Split cuts at the first one, while a body may: the "NB:" in the SaveAs text stays
// in its body.
constexpr Entry Entries[] = {
    {InfoTexts::Welcome,
     "IDS_INFO_WELCOME:" T7_TRANSLATE_NOOP(
         "t7::InfoTexts",
         "To get started, open a map using the Open command on the file menu.  The Zant maps "
         "are in a folder called ZANTDATA under your Zant folder.\n\nYou can change textures "
         "by right-clicking on them, but the real editing is done in the Cube Edit dialogue "
         "box.\n\nTo select a bunch of cubes, left-click and drag in the main window.\n\n"
         "Every change can be taken back with Undo (Ctrl+Z) on the Edit menu and made again "
         "with Redo (Ctrl+Y). While a map has unsaved changes T7Win keeps a copy of them, and "
         "if it is not shut down properly it offers to recover them the next time it starts.\n"
         "\nHave fun!")},
    {InfoTexts::SaveAs,
     "IDS_INFO_SAVEAS:" T7_TRANSLATE_NOOP(
         "t7::InfoTexts",
         "When you save a map with a .CMP extension, T7 has to compress it so it can be used "
         "in Zant.\nOn complex maps this can be a very tedious wait.\n\nSaving maps with an "
         ".T7 extension uses a much quicker save format, but these maps won't load into Zant."
         "\n\nNB:  You need to type the name *and* extension into the dialogue box, and the \""
         "Save As Type\" you choose at the bottom won't make any difference to the save.")},
    {InfoTexts::MiniMap,
     "IDS_INFO_MINIMAP:" T7_TRANSLATE_NOOP(
         "t7::InfoTexts",
         "The Mini-Map shows you an overall view of the city you are editing.\n\nYou can left "
         "click on the map to display that section in the main window.")},
    {InfoTexts::Selector,
     "IDS_INFO_SELECTOR:" T7_TRANSLATE_NOOP(
         "t7::InfoTexts",
         "The selector dialog shows you were the selection of cubes starts and ends.\n\nIt is "
         "easiest to select cubes by clicking and dragging in the main window, but you can "
         "alter your selection from here too.\n\nRemember that higher Z numbers mean lower "
         "down.\n\nA \"Selection Start\" value typed beyond its \"Selection End\" value "
         "takes the end along with it, and an end typed before its start takes the start.")},
    {InfoTexts::CubeEdit,
     "IDS_INFO_CUBEEDIT:" T7_TRANSLATE_NOOP(
         "t7::InfoTexts",
         "The cube edit dialogue allows you to change the properties of the selected cubes.\n"
         "\nIf you select multiple cubes with different settings for a certain property, that "
         "property will be displayed as a greyed checkbox or \"unchanged\".\n\nIf you wish to "
         "change that property for the whole of the selection, go ahead.  If you wish to "
         "leave that property alone, leave it greyed or \"unchanged\".\n\nBe sure to press "
         "Apply when you have made some changes, before you change your selection.  Each "
         "Apply can be taken back with Undo on the Edit menu.\n\nYou can rotate the displayed "
         "cube by left-clicking and dragging, and you can change textures by right-clicking "
         "(even on blank sides).\n\nDamn that's complicated :)")},
    {InfoTexts::ObjectEdit,
     "IDS_INFO_OBJEDIT:" T7_TRANSLATE_NOOP(
         "t7::InfoTexts",
         "When you are in object editing mode you can left-click and drag objects around\n"
         "Also, with the left mouse button down on an object:\n    Hold the shift key and "
         "move the mouse to rotate.\n    Hold the control key and move the mouse to move the "
         "object up and down.\n\nRight click on an object for a menu with more commands.\n"
         "Right click anywhere on a cube to add a new object there.")},
};

} // namespace

// A plain search through the table, where the first match wins, so ids must be unique. The pointer
// returned is to a string literal: it stays valid for the whole run and must not be freed.
const char* InfoTexts::Text(int id) {
    for (const Entry& e : Entries)
        if (e.id == id)
            return e.text;
    return nullptr;
}

// Both parts are copied, so the result may outlive text. "A:b:c" gives "A" and "b:c".
std::optional<InfoTexts::Parts> InfoTexts::Split(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    // A colon at the very end is fine: substr may start at the end of the text and then gives an
    // empty body.
    return Parts{std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

} // namespace t7
