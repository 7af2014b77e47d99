// Reads the values that bindings name, and puts them into the objects on the stage.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/playercore/binding/Binding.h"

class CQueryManager;
class KFObject;

namespace core {

struct BoundValue {
    std::string text{};
    SmartRef<DataInstance> image{};  // null unless the value is a picture
};

// Looks each source up once, so it serves one pass over a page and is then dropped.
class ValueReader {
public:
    // Reads through the active project.
    ValueReader();
    ValueReader(SmartRef<ObjectDatabase> database, const CQueryManager* queries);

    // Nothing when the class, instance, query or property is gone.
    std::optional<BoundValue> Read(const Binding& binding);

private:
    // Nothing when the source is gone; null when it is there and has no instance.
    using Found = std::optional<SmartRef<DataInstance>>;

    Found LookUp(const Source& source) const;

    SmartRef<ObjectDatabase> m_database;
    const CQueryManager* m_queries;
    std::map<Source, Found> m_found;
};

// The active project's database, else the current connection's; may be null.
SmartRef<ObjectDatabase> BoundDatabase();
SmartRef<ClassData> ClassOf(const SmartRef<ObjectDatabase>& database, const Source& source);

std::optional<Binding> BindingOf(const KFObject& object);
std::vector<NamedBinding> BindingsOnStage();

// For a picture in the database that cannot be decoded or written to the cache.
struct PictureError : std::runtime_error {
    explicit PictureError(const SmartRef<DataInstance>& image);
};

// Throws a PictureError, and then leaves the object as it was.
void ShowValue(KFObject& object, const BoundValue& value, StorageOption storage);
// Throws a PictureError when the binding names a picture that cannot be shown.
void RequireShowable(const Binding& binding);
// Reads every bound value of the page again and redraws, which does not count as a change. A picture that cannot be
// shown leaves its object as it was, and is reported once the page is drawn.
void RefreshBoundValues();

}  // namespace core
