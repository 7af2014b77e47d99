/*
 * Walks the undone events with a single Retractor and raises what the watchers must hear into the
 * database's notifier, where it is held like the event of a write. The Retractor's set of raised
 * pairs spans the whole walk, so ten undone value changes of one object lead to one event. Its
 * content also depends on the order of the walk, which Restore relies on.
 */
#include "platform/database/model/Retraction.h"

#include <set>

#include "platform/database/model/classes/ClassImpl.h"
#include "platform/database/model/classes/FamilyImpl.h"
#include "platform/database/model/instances/InstanceImpl.h"
#include "platform/database/model/members/MethodImpl.h"
#include "platform/database/model/members/PropertyImpl.h"

namespace odb {
namespace {

// The cases that restore something throw when it was made in the same transaction, and so is gone for good.
class Retractor {
public:
    explicit Retractor(DatabaseImpl& database) : m_db(database), m_events(database.Events()) {}

    void Retract(const Notifier::Event& event) {
        ODBBaseClass& object = *event.object;
        switch (event.code) {
            case DbEvent::Renamed:
                // The name is taken from the object as it stands after the undo, so a chain of
                // undone renames needs just one event.
                return RaiseOnce(object, event.code, std::string(object.GetName()));
            case DbEvent::ClassAdded:
                // The event was raised on another object and carries the new class as its data;
                // the deletion is raised on the class itself.
                return m_events.Raise(Subject(event), DbEvent::ClassDeleted);
            case DbEvent::ClassDeleted:
                return RaiseClassAdded(m_db, m_db.Own<ClassImpl>(event.object).Entry());
            case DbEvent::InstanceAdded:
                return m_events.Raise(Subject(event), DbEvent::InstanceDeleted, event.data);
            case DbEvent::InstanceDeleted:
                return Restore(m_db.Own<InstanceImpl>(event.object));
            case DbEvent::MethodAdded:
                // Two kinds of watchers are told: those of the method, that it is gone, and those
                // of the object that had gained it, that its methods must be read again. The
                // second is told once, however many methods go.
                m_events.Raise(Subject(event), DbEvent::MethodDeleted);
                return RaiseOnce(object, DbEvent::MethodsChanged);
            case DbEvent::MethodDeleted:
                // Here the event's object is the method itself, so the class to tell is found
                // through the method's entry.
                return m_events.Raise(*OwnerOf<MethodImpl>(event), DbEvent::MethodAdded, event.object);
            case DbEvent::PropertyDeleted:
                return Restore(m_db.Own<PropertyImpl>(event.object), *OwnerOf<PropertyImpl>(event));
            case DbEvent::PropertyRefined:
                return RaiseOnce(object, DbEvent::PropertyUnrefined);
            case DbEvent::PropertyUnrefined:
                return RaiseOnce(object, DbEvent::PropertyRefined);
            case DbEvent::ClassBuilt:
                return m_events.Raise(object, DbEvent::ClassUnbuilt);
            case DbEvent::ClassUnbuilt:
                return m_events.Raise(object, DbEvent::ClassBuilt);
            case DbEvent::SuperClassesChanged:
            case DbEvent::MethodsChanged:
            case DbEvent::InstancesChanged:
            case DbEvent::PropertyAdded:
            case DbEvent::PropertyChanged:
            case DbEvent::ValueChanged:
            case DbEvent::DescriptionChanged:
            case DbEvent::ContentReplaced:
                return RaiseOnce(object, event.code, event.data);
            // Other codes are passed over without an event.
            default:
                return;
        }
    }

private:
    // Only for events whose data is an object; with other data std::get throws.
    static ODBBaseClass& Subject(const Notifier::Event& event) { return *std::get<ODBBaseClassPtr>(event.data); }

    template <class Member>
    SmartRef<ClassImpl> OwnerOf(const Notifier::Event& event) {
        return m_db.ObjectFor(*m_db.Own<Member>(event.object).Entry().owner);
    }

    void Restore(InstanceImpl& instance) {
        // A list that reads all instances afresh must not be given this one a second time.
        const bool refilled = m_raised.contains({&instance.Class(), DbEvent::InstancesChanged});
        // Only an InstancesChanged raised earlier in the walk, so for a newer write, makes this
        // event needless. An instance that does not exist after the undo either, or is a draft, is
        // not announced.
        if (refilled || instance.IsDraft() || !instance.Exists()) return;
        m_events.Raise(instance.Class(), DbEvent::InstanceAdded, ODBBaseClassPtr(&instance));
    }

    void Restore(PropertyImpl& property, ClassImpl& owner) {
        const ODBBaseClassPtr instance = property.GetDataInstance_of_owner();
        // A property that belongs to a data instance is announced on that instance, others on the
        // owning class.
        RaiseOnce(instance ? *instance : owner, DbEvent::PropertyAdded);
    }

    void RaiseOnce(ODBBaseClass& object, DbEvent code, const EventData& data = {}) {
        // The pair is noted only for watched objects. Their watch holds them, so an address in the
        // set cannot pass to a new object while it is watched.
        if (m_events.IsWatched(object) && m_raised.emplace(&object, code).second) m_events.Raise(object, code, data);
    }

    DatabaseImpl& m_db;
    Notifier& m_events;
    std::set<std::pair<ODBBaseClass*, DbEvent>> m_raised;
};

}  // namespace

void Retract(DatabaseImpl& database, const Notifier::Events& undone) noexcept {
    Retractor retractor(database);
    // There is one Reporting call for each event and not one around the loop, so a case that
    // throws does not take the remaining events with it.
    for (const Notifier::Event& event : undone) Reporting([&] { retractor.Retract(event); });
}

}  // namespace odb
