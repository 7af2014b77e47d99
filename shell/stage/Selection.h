// The selected objects. Every change is preceded by a commit of the Behavior palette's pending edits.
#pragma once

#include <vector>

class KFGraphical;
class KFObject;

namespace shell {

// Copies, in the order of selecting. Objects that are not graphical can be selected too.
std::vector<KFObject*> SelectedObjects();
std::vector<KFGraphical*> SelectedGraphicals();

int GetSelectionCount();
KFObject* GetSingleSelection();
bool IsMultipleSelection();
bool IsSelected(const KFObject* object);
bool IsInMultipleSelection(const KFObject* object);

// Ends with a null pointer; valid until the next call.
KFObject** GetSelectionArray();

// The object last selected alone, whose content the Priorities palette marks.
KFObject* GetCurrentObject();

// The object last right-clicked, on which the selection is centred.
KFObject* GetContextObject();
void SetContextObject(KFObject* object);

// Selects the object alone, or nothing. Write shell::SelectObject: GDI has a function of this name.
void SelectObject(KFObject* object, bool select);

// Adds the object, or removes it from a multiple selection. The only selected object stays selected.
void ToggleSelection(KFObject* object, bool notify);

void SelectNone(bool notify);
void SelectAll();

// Makes these the selection, with one repaint for all of them.
void SelectObjects(const std::vector<KFObject*>& objects);

// Drop every pointer to an object that leaves the page, or to all of them, without repainting or notifying.
void ForgetSelectedObject(const KFObject* object);
void ForgetSelection();

// With nothing selected, tells the author so and answers false.
bool RequireSelection();

void CommitBehaviorEdits();
void NotifySelectionChanged();

}  // namespace shell
