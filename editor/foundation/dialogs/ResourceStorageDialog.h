// Asks when a resource is to be fetched from the database.
#pragma once

#include "platform/classlib/dialogs/Dialog.h"

class ResourceStorageDialog : public CDialog {
public:
    // `storage` is a StorageOption of the player core.
    ResourceStorageDialog(int storage, bool preCache);

    // What was chosen; unless the dialog was closed with OK, what it was given.
    int GetStorage() const { return m_storageChoice + 1; }
    bool GetPreCache() const { return m_preCache != 0; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnStorageClicked(UINT id);
    BOOL OnHelpInfo(HELPINFO* info);
    void AllowPreCache(bool allowed);

    int m_storageChoice;  // the index of the radio button
    int m_preCache;
};
