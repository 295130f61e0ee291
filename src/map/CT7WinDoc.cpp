/*
 * Passes the new and open commands on to the document methods and tells the rest of the program
 * about changes through Qt signals.
 */
#include "map/CT7WinDoc.h"

namespace t7 {

CT7WinDoc::CT7WinDoc(QObject* parent) : QObject(parent) {}
CT7WinDoc::~CT7WinDoc() = default;

void CT7WinDoc::RegisterCommands(CommandTable&) {}
void CT7WinDoc::SetModified(bool modified) {
    // Setting the same value again emits nothing; listeners are called after the flag has its new
    // value.
    if (m_modified != modified) {
        m_modified = modified;
        emit ModifiedChanged(modified);
    }
}
bool CT7WinDoc::FileNew() { return NewDocument(); }
bool CT7WinDoc::OpenFile(const QString& path) { return OpenDocument(path); }
bool CT7WinDoc::FileSave() { return false; }
bool CT7WinDoc::FileSaveAs() { return false; }
bool CT7WinDoc::SaveModified() { return true; }
bool CT7WinDoc::NewDocument() { return true; }
bool CT7WinDoc::OpenDocument(const QString&) { return false; }
bool CT7WinDoc::SaveDocument(const QString&) { return false; }
void CT7WinDoc::UpdateAllViews() { emit ViewsNeedUpdate(); }

} // namespace t7
