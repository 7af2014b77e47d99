// The files into which dragged multimedia content is written for a target that asks for them. They last until the next
// drag, since a target may open them after the drop.
#pragma once

#include <string>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/win/Handles.h"

class DraggedFiles : win::Pinned {
public:
    ~DraggedFiles() { DeleteTempFiles(); }

    // Takes instances and collections of references, and passes over what has no content. A file that cannot be
    // written is reported. The folder is "tmp" beside the library, or the user's when that one cannot be written;
    // with neither, none is written and that is reported.
    void WriteDraggedMMFiles(const std::vector<ODBBaseClassPtr>& objects);
    void DeleteTempFiles();

    bool IsEmpty() const { return m_paths.empty(); }
    // A block for CF_HDROP; none without files.
    win::UniqueGlobal MakeDropFiles() const;

private:
    std::vector<std::string> m_paths;
};
