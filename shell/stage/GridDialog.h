// The Grid Settings dialog.
#pragma once

namespace shell {

void ShowGridDialog();

}  // namespace shell
