/*
 * Composes two comma-separated reports, which RunReport takes through the same steps of asking for
 * a path, composing, writing and confirming. The plug-in report needs only the catalogue. The help
 * report needs objects to question, so it adds one for each object plug-in to the page, gathers
 * message and action rows and then property rows from the objects there, and finally clears the
 * page.
 */
#include "shell/reports/PluginReports.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/behavior/BehaviorPlugins.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageFiles.h"
#include "shell/reports/OutputFile.h"
#include "shell/reports/PluginCatalog.h"
#include "shell/stage/Selection.h"

namespace shell {
namespace {

using Lines = std::vector<std::string>;
using plugin::ItemKind;

constexpr char kHelpIdColumns[] = "Object,Category,Item,HelpFile,ID,Notes";
constexpr char kEveryObject[] = "(All)";
// Sets a message's help id apart from that of the action with the same id.
constexpr std::uint16_t kMessageHelpBit = 0x8000;

constexpr std::pair<std::uint16_t, const char*> kFlagNotes[] = {
    {property_flag::kReadOnly, "(Read Only)"},
    {property_flag::kHidden, "(Hidden)"},
    {property_flag::kReadOnlyAtRunTime, "(Read Only at Run Time)"},
};

// The fields must stay in the order of kHelpIdColumns. The id is written in hexadecimal, so 26
// becomes 0x1a.
std::string HelpRow(const std::string& object, const std::string& category, const std::string& item,
                    const std::string& helpFile, unsigned long id, const std::string& notes) {
    return object + ',' + category + ',' + item + ',' + helpFile + ',' + win::Format("0x%lx", id) + ',' + notes;
}

void CreateOneObjectOfEachPlugin(const PluginFamily& objectPlugins) {
    std::uint32_t id = 0;
    for (const InstalledPlugin& installed : objectPlugins.plugins) {
        plugin::CreationRecord request;
        request.name = installed.name.c_str();
        // The number is used up even if no object results: when the second of three plug-ins
        // fails, the objects have ids 1 and 3.
        request.id = ++id;
        request.stage = App().m_hStageWnd;
        if (KFObject* object = AskPluginToCreate(installed.type, request).object) Screen()->AddObjectToList(object);
    }
}

// Adds a row for the category if its plug-in has a text for it, then one for each item. Missing
// help does not drop a row; it only leaves the defaults of PluginHelp in it.
void AddCategoryRows(Lines& rows, ItemKind kind, const PluginItem& category, KFObject* object) {
    const bool messages = kind == ItemKind::Message;
    if (AskCategoryText(category.PluginType(), category.Name())) {
        const PluginHelp help = AskCategoryHelp(category.PluginType(), category.Name()).value_or(PluginHelp{});
        rows.push_back(HelpRow(kEveryObject, category.Name(), "", help.file, LOWORD(help.context),
                               messages ? "(Message Category)" : "(Action Category)"));
    }
    const KFObject* selected = GetSingleSelection();
    // With just one object in the list, the common items are simply those of that object.
    for (const PluginItem& item : CommonItems(kind, category, {object})) {
        const std::optional<ItemText> text = AskItemText(item.PluginType(), {.kind = kind,
                                                                             .name = item.Name(),
                                                                             .objectId = selected ? selected->Id() : 0,
                                                                             .category = category.Name()});
        // The help id is built from the text's id, so an item without a text cannot have a row.
        if (!text) continue;
        const PluginHelp help = AskItemHelp(item.PluginType(), kind, item.Name()).value_or(PluginHelp{});
        // The low word is the item's id and the high word the plug-in type. Id 5 of type 0x2003
        // gives 0x20030005 for an action and 0x20038005 for a message.
        const DWORD id = MAKELONG(text->id | (messages ? kMessageHelpBit : 0), item.PluginType());
        rows.push_back(
            HelpRow(kEveryObject, category.Name(), item.Name(), help.file, id, messages ? "(Message)" : "(Action)"));
    }
}

// Keeps the first of equal rows and the order of the rest: A, B, A becomes A, B. Each row is
// compared with those before it, so no sorting is needed.
void WriteUniqueRows(Lines& report, const Lines& rows) {
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (std::find(rows.begin(), row, *row) == row) report.push_back(*row);
    }
}

void WriteMessageActionIds(Lines& report) {
    report.insert(report.end(), {"[Message/Action IDs]", kHelpIdColumns});
    // Collected over all objects before duplicates are dropped, because different objects can
    // offer the same categories and items.
    Lines rows;
    for (KFObject* object : AllObjects()) {
        for (const ItemKind kind : {ItemKind::Action, ItemKind::Message}) {
            for (const PluginItem& category : CommonCategories(kind, {object})) {
                AddCategoryRows(rows, kind, category, object);
            }
        }
    }
    WriteUniqueRows(report, rows);
}

// Notes follow one another without a separator, in table order, so a read-only hidden property
// gets "(Read Only)(Hidden)" and stays within one column.
std::string NotesOn(const KFProperty& property) {
    std::string notes;
    for (const auto& [flag, note] : kFlagNotes) {
        if (property.flags & flag) notes += note;
    }
    return notes;
}

void WritePropertyIds(Lines& report, const PluginFamily& objectPlugins) {
    report.insert(report.end(), {"[Property IDs]", kHelpIdColumns});
    for (const KFObject* object : AllObjects()) {
        const auto maker = std::ranges::find(objectPlugins.plugins, object->Type(), &InstalledPlugin::type);
        // An object whose type is not among the listed plug-ins still gets its rows, under the
        // fallback name.
        const std::string name = maker == objectPlugins.plugins.end() ? "Unnamed Object Plugin" : maker->name;
        for (const KFProperty& property : object->EnumerateProperties()) {
            report.push_back(
                HelpRow(name, property.category, property.name, property.helpFile, property.id, NotesOn(property)));
        }
    }
}

// The order matters: both Write functions question the objects on the page, so these must be
// created before them and cleared only afterwards.
Lines HelpIdReport() {
    const win::WaitCursor wait;
    const PluginFamily objectPlugins = InstalledPlugins(plugin::Kind::Object);
    CreateOneObjectOfEachPlugin(objectPlugins);
    Lines report;
    WriteMessageActionIds(report);
    WritePropertyIds(report, objectPlugins);
    ClearPage(*Screen(), *CurrentGroup());
    return report;
}

Lines PluginIdReport() {
    Lines report{"[Plugin IDs]", "Category,Plugin,ID,Version"};
    for (const PluginFamily& family : InstalledPlugins()) {
        for (const InstalledPlugin& installed : family.plugins) {
            report.push_back(win::Format("%s,%s,0x%x,%s", family.kind, installed.name.c_str(), installed.type,
                                         PluginVersion(installed.type).c_str()));
        }
    }
    return report;
}

void RunReport(const char* title, Lines (*compose)(), const char* doneMessage) {
    const std::optional<std::string> path = AskForOutputFile(title);
    // The && keeps compose from running without a path, so cancelling the help report leaves the
    // page untouched. The done message appears only after a successful write, as WriteOutputFile
    // reports a failure itself.
    if (path && WriteOutputFile(*path, compose())) ShowMessage(doneMessage);
}

}  // namespace

void ReportPluginIds() {
    RunReport("Save Plug-in ID's", PluginIdReport, "Done outputting plugin id's.");
}

void ReportHelpIds() {
    RunReport("Save Plug-in Help ID's", HelpIdReport, "Done outputting help id's.");
}

}  // namespace shell
