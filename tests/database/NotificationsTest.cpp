/*
 * Checks which watched objects hear of a write, in what order and at what moment. Watch() ties a
 * label to an object, and TakeEvents() hands over what has arrived since it was last called, as
 * label, event number and sometimes a name. A test therefore starts watching after its
 * preparations, writes, and then compares the texts. The later tests cover handlers that change
 * the registrations, jobs on the database thread, savepoints and closing.
 */
#include <functional>
#include <thread>

#include "tests/database/DatabaseFixture.h"
#include "tests/support/Wait.h"

namespace {

using Notifications = DatabaseFixture;
using Action = std::function<void()>;

// Lets a registration run any callable: the context pointer is the address of an Action. That
// Action must outlive the registration, and the same address is needed to unregister it.
int __stdcall RunAction(ODBBaseClass*, DbEvent, void* action, void*, void*) {
    (*static_cast<Action*>(action))();
    return 0;
}

TEST_F(Notifications, EachWriteTellsTheObjectsThatItConcerns) {
    const auto cls = Build("Item", {Field("Name", "String"), Field("Peer", "userCF.Item")});
    const Instance item = Store(cls);
    const auto method = cls->AddNewMethod(kInstanceMethod);
    // Defined before anything is watched, so it causes no event. The steps need it as a name
    // already taken and as a superclass.
    Define("Other", {});
    Watch(db, "db");
    Watch(User(), "family");
    Watch(cls, "class");
    Watch(item, "item");
    Watch(method, "method");
    Watch(item->GetPropertyInfo("Peer"), "value");
    const auto definition = cls->GetProperties(/*inherited=*/false, kAllProperties)->Find("Peer");
    Watch(definition, "definition");

    Instance peer;
    // The steps build on each other and must keep their order. For example, peer is null until the
    // ninth step stores it, and the class is unbuilt before its reference property is replaced.
    // The refused rename to a taken name has an empty list, as a failed write tells nobody.
    const struct {
        Action write;
        Texts events;
    } steps[] = {
        {[&] { User()->NewClass(); }, {"family:8"}},
        {[&] { User()->DeleteClass(Class(User()->NewSubClass("Item", nullptr))); }, {"class:8"}},
        {[&] { cls->SetName("Thing"); }, {"class:3:Thing"}},
        {[&] { cls->SetName("Other"); }, {}},
        {[&] { cls->SetDescription("d"); }, {"class:29"}},
        {[&] { cls->AddSuperClass("Other"); }, {"class:10", "item:10"}},
        {[&] { cls->AddNewProperty(); }, {"class:19", "item:19"}},
        {[&] { Set(item, "Name", "Ann"); }, {"item:3:Ann"}},
        {[&] { peer = Store(cls); }, {"class:12"}},
        {[&] { Set(item, "Peer", peer->GetOID()); }, {"value:25"}},
        {[&] { peer->Erase(); }, {"value:25"}},
        {[&] { cls->AddMethod(method); }, {"class:15"}},
        {[&] { method->ModifyMethod(MethodChange::All, MemberCode::ClassMethod, "m", nullptr, 0); },
         {"class:14", "method:3:m"}},
        {[&] { cls->DeleteMethod(method); }, {"class:14", "method:16"}},
        {[&] { cls->Invalidate(1, InvalidateScope::Instances); }, {"class:18", "item:18"}},
        {[&] { item->Invalidate(1, InvalidateScope::Instances); }, {"item:32"}},
        {[&] { User()->Invalidate(1, InvalidateScope::Definition); }, {"family:7"}},
        {[&] { db->DoNotifications(DbEvent::SceneOpened); }, {"db:100"}},
        {[&] { cls->UnBuildClass(); }, {"class:18", "class:31", "definition:31", "item:13", "item:18"}},
        {[&] { definition->ReplaceRefProperty(Scenes()); }, {"definition:21", "value:21"}},
        {[&] { cls->BuildClass(); }, {"class:30", "definition:30"}},
        {[&] { User()->DeleteClass(cls); }, {"class:9", "definition:20", "value:20"}},
    };
    for (const auto& step : steps) {
        step.write();
        Texts events = TakeEvents();
        // The order among the objects is not tested here, so the expected texts of a step have to
        // be written in sorted order.
        std::ranges::sort(events);
        EXPECT_EQ(events, step.events) << "step " << &step - steps;
    }
    // The last step deleted the class, yet the instance handle can still tell the name it had.
    EXPECT_STREQ(item->GetClassName(), "Thing");
}

TEST_F(Notifications, ReplacedContentReachesThePropertiesThatShowIt) {
    const std::string file = test::WriteTempFile("a.bmp", "x");
    const Instance image = Media("Image")->NewMMDataInstance(file.c_str());
    const Instance video = Store(Media("Video"));
    Watch(image, "image");
    Watch(video->GetPropertyInfo("ClassBitmap"), "bitmap");
    // The value is set through a draft that is not stored, and the property of the stored video
    // still reports it, because the two share this value.
    Set(Media("Video")->NewDataInstance(), "ClassBitmap", image->GetOID());
    image->ReplaceMMContent(file.c_str());
    // Compared unsorted: the image must hear of its new content before the property that shows it.
    EXPECT_EQ(TakeEvents(), (Texts{"bitmap:25", "image:33", "bitmap:33"}));
}

TEST_F(Notifications, AHandlerMayUnregisterOthersAndUseTheDatabaseFromAnotherThread) {
    const Instance scene = Store(Scenes());
    Action second = [] { ADD_FAILURE() << "called after it was unregistered"; };
    std::string seen;
    // Removes both handlers while the event is being delivered, so the second must not be called
    // even for this event. The thread reads the database and is joined inside the handler; a lock
    // held during the call would block both for good.
    Action first = [&] {
        scene->SetNotify(/*on=*/false, &RunAction, &first, nullptr);
        scene->SetNotify(/*on=*/false, &RunAction, &second, nullptr);
        std::thread([&] { seen = scene->GetName(); }).join();
    };
    scene->SetNotify(/*on=*/true, &RunAction, &first, nullptr);
    scene->SetNotify(/*on=*/true, &RunAction, &second, nullptr);
    Set(scene, "Name", "One");
    // Nobody is registered by now, so the name seen stays "One".
    Set(scene, "Name", "Two");
    EXPECT_EQ(seen, "One");
}

TEST_F(Notifications, FromAJobArriveOnTheOpeningThread) {
    const Instance scene = Store(Scenes());
    Watch(scene, "scene");
    const DbJob rename = [](void* instance) -> int { return Set(static_cast<DataInstance*>(instance), "Name", "Job"); };
    // The job gets a bare pointer, so the instance has to live until WaitForThread() returns.
    db->GetDBThread()->SerializeDBAccess(nullptr, rename, scene.Get(), STRUCTTYPE::Other, ThreadLevel::Immediate,
                                         nullptr);
    db->GetDBThread()->WaitForThread();
    // The job is done, but its event has not been delivered yet. It comes a little later, so the
    // next line waits for it.
    EXPECT_EQ(TakeEvents(), Texts{});
    EXPECT_BECOMES(TakeEvents(), Texts{"scene:3:Job"});
}

TEST_F(Notifications, WaitForTheOutermostSavepointAndAreDroppedWithItsWrites) {
    const Instance scene = Store(Scenes());
    Watch(scene, "scene");
    DbSavepoint outer(db);
    Set(scene, "Name", "Kept");
    {
        // Leaves its scope without Commit(), which undoes the second rename and discards its
        // event. The first rename is kept back until the outer savepoint commits.
        const DbSavepoint inner(db);
        Set(scene, "Name", "Undone");
    }
    EXPECT_EQ(TakeEvents(), Texts{});
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(TakeEvents(), Texts{"scene:3:Kept"});
}

TEST_F(Notifications, ClosingTellsTheDatabaseFirstAndThenLetsGoOfAllThatIsWatched) {
    // Returns a bare address so that the test itself holds no reference. What keeps the object
    // alive until Close() is the watch.
    const void* scene = [&] {
        const Instance instance = Store(Scenes());
        Watch(instance, "scene");
        return instance.Get();
    }();
    Watch(db, "db");
    const void* database = db.Get();
    EXPECT_TRUE(IsLiveDbObject(scene));
    db->Close();
    db = nullptr;
    EXPECT_EQ(TakeEvents(), (Texts{"db:2", "scene:2"}));
    EXPECT_FALSE(IsLiveDbObject(scene));
    EXPECT_FALSE(IsLiveDbObject(database));
}

}  // namespace
