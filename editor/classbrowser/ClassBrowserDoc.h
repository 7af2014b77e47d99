// The document of a Class Browser: its connection and the class family that it shows.
#pragma once

#include "editor/foundation/ViewModes.h"
#include "platform/classlib/app/Document.h"
#include "platform/classlib/core/Collections.h"
#include "platform/database/hliptrs.h"

// What the next new document's class pane shows. Duplicate Window changes it for the time of its call.
extern FetchMode NextClassPaneMode;

class VAROClsD : public CDocument {
    DECLARE_DYNCREATE(VAROClsD)

    // For the connection of PendingConnectionId.
    VAROClsD();
    ~VAROClsD() override;

    // Appends the names, after the local widgets' entry while a scene is open. False when there is no family.
    bool GetClassFamilies(CStringList& names);
    // The views follow when the database thread has looked the family up.
    void SetClassFamily(const char* name);
    // The answer to that: a family, LocalWidgetsMarker, or null when there is none of that name.
    void OnFamilySelected(ODBBaseClassPtr family, const CString& name);
    // `root` is what the class pane starts at.
    void UpdateTitle(const ODBBaseClassPtr& root);

    unsigned GetConnectionId() const { return m_connectionId; }
    // Null when the connection has none.
    const SmartRef<ObjectDatabase>& GetDatabase() const { return m_database; }
    const CString& GetFamilyName() const { return m_familyName; }
    // Families have come or gone since GetClassFamilies.
    bool IsFamilyListStale() const { return m_familyListStale; }
    // ClassHierarchy or FlatClasses.
    FetchMode GetClassPaneMode() const { return m_classPaneMode; }
    void SetClassPaneMode(FetchMode mode) { m_classPaneMode = mode; }

private:
    static int __stdcall OnDatabaseNotify(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data);
    void HandleEvent(ODBBaseClass& object, DbEvent event, void* item);
    void WatchFamily(ODBBaseClassPtr family);
    template <class View>
    View* FindView() const;

    CString m_familyName;
    ODBBaseClassPtr m_family;
    bool m_familyListStale = false;
    SmartRef<ObjectDatabase> m_database;
    unsigned m_connectionId;
    FetchMode m_classPaneMode;
};
