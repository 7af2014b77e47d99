// Moving the selected objects into a group, or one of them out of a group.
#pragma once

namespace shell {

enum class GroupDialogMode { Add, Remove };

void ShowGroupDialog(GroupDialogMode mode);

}  // namespace shell
