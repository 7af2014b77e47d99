// Carrying a drop or paste out: picking the update routine for its rule. The routines confirm, write and report.
#pragma once

#include "editor/dbupdate/Operand.h"
#include "editor/foundation/drop/DropState.h"
#include "editor/foundation/drop/DroppedData.h"

// It has its own copy of the state, as another drag may enter the window while a question is open.
class DropAction : DropState {
public:
    DropAction(const DropState& state, CWnd& view, const DroppedData& data, bool blockHeld);

    void CopyOntoTree();
    void CopyOntoList(BaseTree* classTree);
    void Move();

private:
    bool MayStart() const;
    // The rules that do the same on a tree and on a list.
    void CopyOntoAnyView();

    void CopyClass();
    void MoveClass();
    void AddReferenceProperty();
    void AddSuperclass();
    void CopyInstances();
    void MoveInstances();
    void CopyInstanceOntoInstance();
    void CopyQueries();
    void MoveQueries();
    void CopyQueryOntoQuery();
    void CopyMethodToClass(bool sameClass);
    void CopyMethodOntoMethod();
    void CopyPropertyToClass();
    void CopyPropertyOntoProperty();

    // In DropActionsOnValues.cpp.
    void CopyInstanceOntoValue();
    void CopyInstanceOntoFolder();
    void CopyMatchingValueOfInstance();
    void CopyValueOntoInstance();
    void CopyValueOntoValue();
    void CopySingleValue();
    void CopyValuesOfFolder();
    bool AddToCollection();
    void CopyBitmapOntoValue();
    void CopyTextOntoValue();
    void AddDisplayProperty(const ODBBaseClassPtr& property);
    void ReplaceDisplayProperty();

    const PayloadContent& Payload() const { return m_data.payload; }
    const PayloadItem& Item() const { return Payload().items.front(); }
    const ODBBaseClassPtr& Source() const { return Item().targetObject; }
    bool IsSameFamily() const;
    bool IsSameClass() const;
    // Each is null when it has closed since the copy; the first also when it no longer shows the item.
    BaseTree* SourceTree() const;
    BaseTree* SourceCompanion() const;
    Operand SourceOperand() const;
    Operand TargetOperand() const { return {m_targetObject, m_tree, m_targetItem, m_targetInFolder}; }

    CWnd& m_view;
    BaseTree* m_tree;  // the view, unless that is a list
    const DroppedData& m_data;
    bool m_blockHeld;
};
