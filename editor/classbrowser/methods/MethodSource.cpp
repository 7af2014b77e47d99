/*
 * Carries a method from the database to the method editor and back. OpenMethodSource describes the
 * method in a draft, copies that into a C-style record and gives the record to the editor, which
 * calls SaveMethodSource through the record's callback. Saving reads the draft back and stores
 * definition, parameters and source under one savepoint. Store only returns an outcome; the
 * messages and the jumps to a faulty entry or line follow after it. In the database entry 0 is the
 * result, whereas the draft keeps the result apart from its parameters.
 */
#include "editor/classbrowser/methods/MethodSource.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/shared/AppStartingCursor.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/methodeditor/MethodRecord.h"
#include "platform/win/Text.h"

using methodeditor::MethodDraft;
using methodeditor::MethodRecord;
using methodeditor::Parameter;

namespace {

// Read in both directions: MakeRecord looks up the editor's code by the database's, and Store the
// reverse, so each value may appear only once on its side.
constexpr std::pair<MemberCode, MethodKindCode> kKindCodes[] = {
    {MemberCode::ClassMethod, MethodKindCode::Class},
    {MemberCode::ClassCollectionMethod, MethodKindCode::ClassCollection},
    {MemberCode::InstanceMethod, MethodKindCode::Instance},
    {MemberCode::InstanceCollectionMethod, MethodKindCode::InstanceCollection},
};

// A type missing here becomes MethodTypeCode::Other, and ShownTypeName then keeps the name the
// database gives it.
constexpr std::pair<DbType, MethodTypeCode> kTypeCodes[] = {
    {DbType::Boolean, MethodTypeCode::Boolean}, {DbType::Integer, MethodTypeCode::Integer},
    {DbType::Decimal, MethodTypeCode::Decimal}, {DbType::Real, MethodTypeCode::Real},
    {DbType::String, MethodTypeCode::String},   {DbType::ByteSequence, MethodTypeCode::ByteSequence},
    {DbType::Date, MethodTypeCode::Date},
};

template <class Key, class Code, size_t N>
Code CodeOf(const std::pair<Key, Code> (&table)[N], Key key, Code otherwise) {
    const auto row = std::ranges::find(table, key, &std::pair<Key, Code>::first);
    return row == std::end(table) ? otherwise : row->second;
}

// The database names a system type for the invocation ("INT"), and the editor offers it by its class ("Integer"), which
// the database takes as well.
std::string ShownTypeName(ParameterInfo& entry, MethodTypeCode code) {
    if (code != MethodTypeCode::Other) {
        if (const SmartRef<ClassData> type = entry.GetClassData()) return type->GetName();
    }
    return entry.TypeClassName();
}

Parameter Describe(ParameterInfo& entry) {
    const ParameterExtras extras = entry.GetExtras();
    const MethodTypeCode code = CodeOf(kTypeCodes, entry.GetType(), MethodTypeCode::Other);
    return {entry.GetName(),
            {entry.TypeFamilyName(), ShownTypeName(entry, code), entry.IsCollection()},
            code,
            extras.b,
            extras.c,
            extras.d};
}

// The record's fields are short, and a name that was cut would be saved as another.
bool FitsRecord(const Parameter& entry) {
    // Strictly less, as the field also has to hold the closing zero: a name of exactly
    // kMethodEditorNameSize characters does not fit.
    return std::max({entry.name.size(), entry.type.family.size(), entry.type.name.size()}) < kMethodEditorNameSize;
}

// The record's source points into the draft. Null when the method cannot be read, or does not fit.
MethodRecord MakeRecord(MethodInfo& method, MethodDraft& draft) {
    const DBThreadHold hold;
    for (const auto& entry : method.GetParameters()) draft.parameters.push_back(Describe(*entry));
    if (draft.parameters.empty() || !std::ranges::all_of(draft.parameters, FitsRecord)) return nullptr;

    // A copy, not a reference, because erasing the first element moves the others and the result's
    // type and values are still needed further down.
    const Parameter result = draft.parameters.front();
    draft.parameters.erase(draft.parameters.begin());
    draft.name = method.GetName();
    draft.kind = CodeOf(kKindCodes, method.propType(), MethodKindCode::Unknown);
    draft.returnType = result.type;
    // A return family that begins with '<' is not passed on as a name; the system family takes its
    // place.
    if (result.type.family.starts_with('<')) draft.returnType.family = schema::kSystemFamily;
    draft.description = method.propDescription();
    draft.source = method.GetMethodSource();

    // calloc clears the record, so fields that nothing fills in later read as 0 or null; the
    // report functions test the callbacks for that.
    MethodRecord record(static_cast<MethodEditorInfo*>(std::calloc(1, sizeof(MethodEditorInfo))));
    if (!record || draft.name.size() >= kMethodEditorNameSize ||
        !win::CopyText(record->familyName, method.GetFamilyName()) ||
        !win::CopyText(record->className, method.GetClassName())) {
        return nullptr;
    }
    WriteDraft(draft, *record);
    record->returnTypeCode = result.typeCode;
    record->returnValueB = result.valueB;
    record->returnValueC = result.valueC;
    record->returnValueD = result.valueD;
    record->language = method.GetLangType();
    record->flag = 1;
    record->method = &method;
    // This text belongs to the record: SaveMethodSource replaces it after each successful save and
    // releases the old one.
    record->methodText = method.MethodToString();
    record->saveCallback = SaveMethodSource;
    return record;
}

struct SaveOutcome {
    enum { Saved, Refused, UnknownType, CompileError } status;
    int entry = 0;  // of the unknown type; 0 is the result
    std::string message{};
};

// Blanks around family and type are dropped, so " INT " is stored as "INT". A family that is empty
// after that means the system family.
bool StoreEntry(MethodInfo& method, int index, const Parameter& entry) {
    const std::string family(win::Trim(entry.type.family));
    const std::string type(win::Trim(entry.type.name));
    return method.Set_Nth_ParameterInfo(index, family.empty() ? schema::kSystemFamily : family.c_str(), type.c_str(),
                                        entry.name.c_str(), entry.type.isCollection, "",
                                        {entry.valueB, entry.valueC, entry.valueD});
}

// Nothing is shown from here: the savepoint has to end first.
SaveOutcome Store(MethodInfo& method, const MethodEditorInfo& info) {
    const MethodDraft draft = methodeditor::ReadDraft(info);
    // Puts the result back in front of the parameters, with an empty name. A method with two
    // parameters thus has three entries, and the index in the loop below is the database's own.
    std::vector<Parameter> entries = {
        {"", draft.returnType, info.returnTypeCode, info.returnValueB, info.returnValueC, info.returnValueD}};
    entries.insert(entries.end(), draft.parameters.begin(), draft.parameters.end());
    const int count = static_cast<int>(entries.size());

    const DBThreadHold hold;
    // Declared after the thread hold, so it ends before the hold does. Commit is reached only when
    // each step has succeeded; a refused step returns before it.
    DbSavepoint savepoint(method.GetObjectDatabase());
    const auto kind = std::ranges::find(kKindCodes, draft.kind, &std::pair<MemberCode, MethodKindCode>::second);
    // A kind code that is not in the table leaves the method's present kind unchanged.
    const MemberCode type = kind == std::end(kKindCodes) ? method.propType() : kind->first;
    if (!method.ModifyMethod(MethodChange::All, type, draft.name.c_str(), draft.description.c_str(), info.language) ||
        !method.SetParameterCount(count)) {
        return {SaveOutcome::Refused};
    }
    // The count is set before the entries are written, and the source comes last, when the new
    // signature is already in place.
    for (int index = 0; index < count; ++index) {
        if (!StoreEntry(method, index, entries[index])) return {SaveOutcome::UnknownType, index};
    }
    if (!method.SetMethodSource(draft.source.c_str())) {
        // The message is fetched at once, before leaving the savepoint or another database call
        // can replace the last error.
        return {SaveOutcome::CompileError, 0, ObjectDatabase::GetErrorInfo()->FormatErrMsg()};
    }
    return {savepoint.Commit() ? SaveOutcome::Saved : SaveOutcome::Refused};
}

void ReportUnknownType(const MethodEditorInfo& info, int entry) {
    const CString text = entry == 0 ? LoadText(IDS_UNKNOWN_RETURN_TYPE) : FormatText(IDS_UNKNOWN_PARAMETER_TYPE, entry);
    ::MessageBox(::GetActiveWindow(), text, LoadText(IDS_VARO_CAPTION), MB_OK);
    // The callback counts from 1 with the result first: entry 0 is passed as 1, and the first
    // parameter as 2.
    if (info.parameterCallback) info.parameterCallback(info.parameterContext, entry + 1);
}

void ReportCompileError(const MethodEditorInfo& info, const std::string& message) {
    ::MessageBox(::GetActiveWindow(), message.c_str(), LoadText(IDS_COMPILE_ERROR_CAPTION), MB_ICONERROR);
    const CString marker = LoadText(IDS_ERROR_LINE_MARKER);
    const char* found = std::strstr(message.c_str(), marker);
    // Reads the number right after the marker: if " 12" follows it, the line is 12, and the
    // callback gets 12 less the offset. Without a marker or a number the line is 0, and the editor
    // does not jump.
    const int line = found ? std::atoi(found + marker.GetLength()) : 0;
    if (line >= 1 && info.lineCallback) info.lineCallback(info.lineContext, line - kMethodErrorLineOffset);
}

}  // namespace

void OpenMethodSource(const SmartRef<MethodInfo>& method, const SmartRef<ClassData>& shownClass, CWnd& tree) {
    const AppStartingCursor cursor;
    // Declared outside MakeRecord because the record's source points into it; it has to be there
    // while the editor is being created.
    MethodDraft draft;
    MethodRecord record = MakeRecord(*method, draft);
    if (!record) {
        AfxMessageBox(LoadText(IDS_METHOD_NOT_LOCATED));
        return;
    }
    // An inherited method can be viewed from a subclass but changed only from the class that
    // defines it.
    record->readOnly = !ClassDefinitionsEditable || method->GetCls() != shownClass;
    record->treeWindow = tree.GetSafeHwnd();
    const CFrameWnd* frame = tree.GetParentFrame();
    // The editor takes over the record here, so the local owner must not free it.
    VMethodEditorCreate(frame ? frame->GetSafeHwnd() : nullptr, record.release());
}

// Called by the editor with its record; gives 1 when the method is saved and 0 otherwise, so the
// author can correct the text and save again.
int SaveMethodSource(MethodEditorInfo* info) {
    const ModuleStateGuard moduleState;
    const SmartRef<MethodInfo> method = info->method;
    if (!method) return 0;
    // Written into the record itself, so that the draft read from it in Store already has the
    // family.
    if (info->returnFamilyName[0] == '\0') win::CopyText(info->returnFamilyName, schema::kSystemFamily);

    const SaveOutcome outcome = Store(*method, *info);
    switch (outcome.status) {
        case SaveOutcome::Saved:
            // The new text goes into the record first and only then is the old one released, so
            // the field does not point at freed text.
            MethodInfo::KillMethodString(std::exchange(info->methodText, method->MethodToString()));
            return 1;
        case SaveOutcome::Refused:
            ShowDatabaseError(method);
            break;
        case SaveOutcome::UnknownType:
            ReportUnknownType(*info, outcome.entry);
            break;
        case SaveOutcome::CompileError:
            ReportCompileError(*info, outcome.message);
            break;
    }
    return 0;
}
