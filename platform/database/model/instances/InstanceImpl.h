// An instance: stored, with its values cached, or a draft that exists only in memory.
// InstanceContent.cpp has the multimedia side.
#pragma once

#include <forward_list>

#include "platform/database/DataInstance.h"
#include "platform/database/model/classes/ClassImpl.h"

namespace odb {

class InstanceImpl final : public Item<DataInstance> {
public:
    static constexpr Id kUnstored = 0;

    InstanceImpl(SmartRef<ClassImpl> cls, Id id, Values values);

    ObjectKind GetEClass() const override { return ObjectKind::DataInstance; }
    const char* GetName() override;
    SmartRef<ClassData> GetCls() override { return m_class; }
    SmartRef<FamilyData> GetFam() override { return m_class->GetFam(); }
    const char* GetClassName() override { return m_class->GetName(); }
    const char* GetFamilyName() override { return m_class->GetFamilyName(); }
    bool IsObjectInClass(SmartRef<ClassData> cls) override { return cls == m_class || m_class->IsSubClassOf(cls); }
    bool GetAllValues() override;
    bool CanBeDropped(SmartRef<ClassData> cls) override;
    bool CanBeDropped(const char* family, const char* className) override;
    const char* GetOID() override;
    bool ValidOID() override;
    bool ValidateOID() override;
    Readiness ReadyToGo() override;
    int Add() override;
    bool Update() override;
    bool Erase() override;
    SmartRef<DataInstance> Clone(SmartRef<ClassData> cls) override;
    SmartRef<DataInstance> Copy(SmartRef<DataInstance> target) override;
    SmartRef<KeyedCollection<PropertyInfo>> GetProperties(bool inherited, PropertyScope scope) override;
    SmartRef<PropertyInfo> GetPropertyInfo(const char* name) override;
    SmartRef<MethodInfo> GetMethodInfo(const char* name) override;
    SmartRef<PropertyInfo> MakePropertyInfo(const char* name, const char* memberFamily,
                                            const char* memberClass) override;
    bool Invalidate(int requestId, InvalidateScope scope) override;

    MMType GetMultimediaType() override { return m_class->GetMultimediaType(); }
    const char* GetMMMajorType() override;
    const char* GetMMMinorType() override;
    const char* GetMMFileName() override;
    bool GetMMContentToFile(const char* path) override;
    std::string GetMMContentToCacheFile() override;
    HGLOBAL GetMMhDIB() override;
    HGLOBAL GetMMContentInMem(std::size_t* size) override;
    bool ReplaceMMContent(const char* path) override;
    bool ReplaceMMContentFromhDIB(HGLOBAL dib, std::size_t size) override;
    bool ReplaceMMContentFromMem(HGLOBAL block, std::size_t size) override;

    ClassImpl& Class() const { return *m_class; }
    Id StoredId() const { return m_id; }
    bool IsDraft() const { return m_id == kUnstored; }
    // What a reference to it holds: for the result of Copy, the target's id.
    Id Identity() const { return m_target == nullptr ? m_id : m_target->m_id; }
    // True for a draft.
    bool Exists();

    // These two are for instance properties. A write to a stored instance must be inside Atomically.
    const Cells& ValueOf(const PropertyEntry& property);
    void Write(const PropertyEntry& property, ValueEdit edit);
    void SetContent(Content content);
    // Stores a draft.
    void Insert();

    SmartRef<PropertyImpl> PropertyFor(const PropertyEntry& property);
    void Forget(PropertyImpl& property) { std::erase(m_properties, &property); }

private:
    // What a draft was, kept until its storing can no longer be undone.
    struct Draft {
        Values values;
        std::optional<Content> content;
    };

    ~InstanceImpl() override;

    void RequireExists();
    const char* Keep(const std::string& text);
    // Why the value cannot be stored for that property; empty when it can.
    std::string Objection(const PropertyEntry& property, const Cells& value);
    // Without the references to what has been deleted since they were set.
    const Cells& StorableValueOf(const PropertyEntry& property);
    void SettleInsert(bool kept);
    void WriteOverTarget();
    void CopyInto(InstanceImpl& draft);
    void RaiseRenamed();

    std::optional<Content> ReadContent();
    Content RequiredContent();
    std::string ContentFileName();
    bool ChangeContent(const std::function<Content()>& make);
    void StoreContent(const std::optional<Content>& content);

    const SmartRef<ClassImpl> m_class;
    Id m_id;
    SmartRef<InstanceImpl> m_target;  // of a draft made by Copy
    Values m_values;
    std::optional<Content> m_content;  // of a draft; stored content is never cached
    std::optional<Draft> m_beforeInsert;
    std::uint64_t m_epoch;  // in which m_values and m_exists were read
    bool m_exists = true;
    std::vector<PropertyImpl*> m_properties;
    std::forward_list<std::string> m_keptTexts;
};

}  // namespace odb
