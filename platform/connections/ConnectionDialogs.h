// The dialogs in which a connection is chosen, added and removed.
#pragma once

#include <optional>
#include <string>

#include "platform/classlib/controls/ListBox.h"
#include "platform/classlib/dialogs/Dialog.h"
#include "platform/connections/ConnectionMngr.h"

namespace connections {

class ChooserDialog : public CDialog {
public:
    ChooserDialog(CConnectionMngr& manager, unsigned startId);

    unsigned ChosenId() const { return m_chosenId; }

protected:
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    // Selects the first connection when that id is not listed.
    void FillList(unsigned selectedId);
    LRESULT OnTellLeftOut(WPARAM, LPARAM);
    void OnSelectionChanged();
    void OnAdd();
    void OnRemove();

    CConnectionMngr& m_manager;
    unsigned m_chosenId;
    CListBox m_list;
};

class NewConnectionDialog : public CDialog {
public:
    NewConnectionDialog(CConnectionMngr& manager, CWnd* parent);

    unsigned AddedId() const { return m_addedId; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    std::string TrimmedText(int controlId) const;
    // The database file that the fields name, made full in the user's folder and given its extension where it is new.
    // Nothing for a name or path that cannot be used, and `refusal` then says why.
    std::optional<std::string> TypedDatabase(std::string& refusal);
    void OnBrowse();

    CConnectionMngr& m_manager;
    unsigned m_addedId = 0;
};

}  // namespace connections
