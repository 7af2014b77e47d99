// Deleting objects from the page.
#pragma once

class KFGroup;
class KFObject;

namespace shell {

// Zero, or the answer with which the delete hook refused.
int DeleteSelection();

// Write shell::DeleteObject: GDI has a function of this name.
bool DeleteObject(KFObject* object, bool allowBackground);

void DeleteBackgroundObject(KFGroup& group);

}  // namespace shell
