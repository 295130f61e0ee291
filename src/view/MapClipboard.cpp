/*
 * Both functions have empty bodies and leave the command table unchanged.
 */
#include "view/MapClipboard.h"

namespace t7 {

void MapClipboard::RegisterCommands(CommandTable&, CT7WinView&) {}
void MapClipboard::UnregisterCommands(CommandTable&) {}

} // namespace t7
