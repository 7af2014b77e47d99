// Changing the property values of instances. Every routine that sets the value of a class property asks first.
//
// An untyped source or target is a property, or a value that stands for the property that holds it. `tree` and `item`
// say where the target is shown, so that a collection is refetched once and not for every member; both may be null.
#pragma once

#include "editor/dbupdate/Operand.h"

// The property itself, or the one that holds the value. Null for anything else.
SmartRef<PropertyInfo> PropertyBehind(const ODBBaseClassPtr& object);

// These two take no block. The second wants an instance for a collection of references, else a property.
bool CopyPropertyValue(BaseTree* tree, HTREEITEM item, SmartRef<PropertyInfo> source, SmartRef<PropertyInfo> target);
bool AddValueToCollection(ODBBaseClassPtr value, SmartRef<PropertyInfo> target);

// One member, or all members of a collection.
bool AddObjectToCollection(ODBBaseClassPtr value, SmartRef<PropertyInfo> target, bool callerHoldsBlock = false,
                           bool noBusyCallback = false);
bool AddCollectionToProperty(BaseTree* tree, HTREEITEM item, ODBBaseClassPtr source, SmartRef<PropertyInfo> target,
                             bool callerHoldsBlock = false);

// Refuses, with a message, an instance that is not of the property's class or of a subclass.
bool SetReferenceFromDrop(BaseTree* tree, HTREEITEM item, SmartRef<DataInstance> instance,
                          SmartRef<PropertyInfo> property, bool callerHoldsBlock = false);

// These refuse, with a message, values of two types. The first takes the target's item, the second that of its
// instance.
bool CopyValueBetweenProperties(BaseTree* tree, HTREEITEM item, ODBBaseClassPtr source, ODBBaseClassPtr target,
                                bool callerHoldsBlock = false);
inline constexpr auto& CopyValueToProperty = CopyValueBetweenProperties;
bool CopyValueToInstanceProperty(BaseTree* tree, HTREEITEM instanceItem, ODBBaseClassPtr source, ODBBaseClassPtr target,
                                 bool callerHoldsBlock = false);

// These three copy between properties of the same name and type. `targets` are the objects of the children of `item`
// (CollectChildObjects).
bool CopyInstanceValuesToProperties(BaseTree* tree, HTREEITEM item, SmartRef<DataInstance> source,
                                    const ObjectList& targets, bool callerHoldsBlock = false);
bool CopyValuesToInstance(BaseTree* tree, HTREEITEM instanceItem, SmartRef<DataInstance> target,
                          const ObjectList& sources, bool callerHoldsBlock = false);
// A list takes the place of the single object of its side; at least one has to be given. When nothing matches it says
// so, and is true only for two lists.
bool CopyValuesByName(BaseTree* tree, HTREEITEM item, ODBBaseClassPtr source, ODBBaseClassPtr target,
                      const ObjectList* sources, const ObjectList* targets, bool callerHoldsBlock = false);

bool SetValueFromText(const char* text, ODBBaseClassPtr target, bool callerHoldsBlock = false);
bool AddTextToCollection(const char* text, ODBBaseClassPtr target, bool callerHoldsBlock = false);

// Both store a new instance of the property's class. `dib` is a packed DIB, which stays the caller's.
bool SetReferenceToNewBitmapInstance(HGLOBAL dib, SmartRef<PropertyInfo> property, bool callerHoldsBlock = false);
bool AddNewBitmapInstanceToCollection(HGLOBAL dib, SmartRef<PropertyInfo> property, bool callerHoldsBlock = false);

// The Delete command of an instance's tree, for its selected item. After a question it takes a default display
// property off the list, removes a member from the collection `parentObject`, or resets a reference.
bool DeleteCollectionValue(BaseTree& tree, ODBBaseClassPtr parentObject, ODBBaseClassPtr object);
