/*
 * Runs Lua methods and query conditions against stored instances and checks results, side effects
 * and limits. Method() adds a method to the class made in SetUp(), and Result() invokes it on the
 * stored item and turns the value into text. Since the tests share this item's values, such as the
 * name Pen and the price 12, changing them in SetUp() alters many expected results. The later
 * tests check that a failed run leaves no trace, that scripts cannot escape their limits and that
 * queries cannot write.
 */
#include "tests/database/DatabaseFixture.h"

namespace {

// Adds a built class and one stored instance to the database fixture. Peer stays unset, so tests
// that need it set it themselves.
class Scripts : public DatabaseFixture {
protected:
    void SetUp() override {
        // Must run first, as the class is built in the database that the base fixture prepares.
        DatabaseFixture::SetUp();
        PropertyDefinition rate = Field("Rate", "Integer", "3");
        rate.isClassProperty = true;
        cls = Build("Item", {Field("Name", "String"), Field("Price", "Integer"), Field("Tags", "String[]"),
                             Field("Peer", "userCF.Item"), rate});
        item = Store(cls, {{"Name", "Pen"}, {"Price", "12"}, {"Tags", R"({"a","b"})"}});
    }

    // The first entry is the result.
    SmartRef<MethodInfo> Method(const std::string& source,
                                const std::vector<PropertyDefinition>& entries = {Field("", "String")},
                                MethodKind kind = kInstanceMethod) {
        const LogicalTransaction transaction(*db);
        const auto method = cls->AddNewMethod(kind);
        // The count includes the result at index 0 and has to be set before the entries are filled
        // in.
        method->SetParameterCount(static_cast<int>(entries.size()));
        int index = 0;
        for (const auto& entry : entries) {
            ThrowIfFailed(method->Set_Nth_ParameterInfo(index++, entry.typeFamily.c_str(), entry.typeClass.c_str(),
                                                        entry.name.c_str(), entry.isCollection,
                                                        entry.valueText.c_str()));
        }
        ThrowIfFailed(method->SetMethodSource(source.c_str()));
        return method;
    }

    std::string Result(const SmartRef<MethodInfo>& method) {
        // A failed run throws here, so "none" stands for a run that ended well without a value.
        const auto value = method->Invoke(kThrowOnError, item);
        return value ? value->GetValueAsString() : "none";
    }

    SmartRef<ClassData> cls;
    Instance item;
};

TEST_F(Scripts, ReadPropertiesAndConvertTheResultToTheDeclaredType) {
    Set(item, "Peer", item->GetOID());
    // The declared type decides what becomes of the value: 12 / 5 gives 2 as INT and 2.4 as
    // Decimal, and an empty type drops the result. In a collection method self is the whole
    // collection, so #self is 1 and self[1] is the item. The row with gsub trims the text to "a
    // (b) aa", then makes it "a x aa" and "a x [aa]".
    const struct {
        const char *source, *type, *result;
        MethodKind kind = kInstanceMethod;
    } cases[] = {
        {"return self.Name .. #self.Tags", "STRING", "Pen2"},
        {"return self.Price / 5", "INT", "2"},
        {"return self.Price / 5", "Decimal", "2.4"},
        {"return self.Peer == self", "BOOL", "TRUE"},
        {"return {1, 2.5}", "DOUBLE[]", "{1,2.5}"},
        {"return 'A\\0'", "ByteSequence", "4100"},
        {"return 1", "", "none"},
        {"", "INT", "none"},
        {"return #self .. self[1].Name", "STRING", "1Pen", kInstanceCollectionMethod},
        {"return self.Rate", "INT", "3", kClassMethod},
        {"local t = {3, 1, 2} table.sort(t) table.insert(t, 1, 0) return table.concat(t)", "STRING", "0123"},
        {"return (('  a (b) aa '):match('^%s*(.-)%s*$'):gsub('%b()', 'x'):gsub('%f[%a](a)%1', '[%0]'))", "STRING",
         "a x [aa]"},
        {"local n = 0 for _ in ('ab, '):rep(20000):gmatch('[^, ]+') do n = n + 1 end return n", "INT", "20000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Result(Method(c.source, {Field("", c.type)}, c.kind)), c.result) << c.source;
}

TEST_F(Scripts, GetTheirArgumentsOrTheDefaultsAndCallEachOther) {
    // Parameter indexes start at 1 because entry 0 is the result. The number of times is not set
    // below, so its default 2 applies and gives PENPEN.
    const auto method = Method(
        "return (loud and other.Name:upper() or other.Name):rep(times)",
        {Field("", "String"), Field("other", "userCF.Item"), Field("loud", "Boolean"), Field("times", "INT", "2")});
    method->SetName("say");
    EXPECT_STREQ(method->GetParameters()->At(2)->TypeClassName(), "BOOL");
    EXPECT_FAILS(method->GetParameters()->At(1)->SetValueAsReference(Store(Scenes())), "not of the class");
    method->GetParameters()->At(1)->SetValueAsReference(item);
    method->GetParameters()->At(2)->SetValueAsString("1");
    EXPECT_EQ(Result(method), "PENPEN");
    // A call from a script passes just the arguments, without the result entry. Here 3 replaces
    // the default of 2.
    EXPECT_EQ(Result(Method("return self:say(self, false, 3)")), "PenPenPen");
    EXPECT_FAILS(method->Invoke(Store(Scenes())), "needs an object of the class");
    EXPECT_FAILS(method->Invoke(nullptr), "missing");
}

TEST_F(Scripts, TheStandardMethodsRunOnAnUnstoredInstance) {
    const Instance scene = Scenes()->NewDataInstance();
    const auto method = scene->GetMethodInfo(schema::kInitScene);
    EXPECT_EQ(method->GetParameters()->At(0)->TypeFamilyName()[0], '<');
    // The standard method yields no value. Once it has a source, it can write to a draft that has
    // no OID yet.
    EXPECT_FALSE(method->Invoke(kThrowOnError, scene));
    method->SetMethodSource("self.Name = 'Untitled'");
    method->Invoke(kThrowOnError, scene);
    EXPECT_STREQ(scene->GetName(), "Untitled");
}

TEST_F(Scripts, ARunIsAllOrNothing) {
    // Writes twice and then fails in its third line, so there is something to undo.
    const auto failing = Method("self.Price = 1\nself.Tags = {}\nerror('no')");
    failing->SetName("fail");
    // The error is caught, but the writes of the failed call are undone all the same: Price reads
    // 12 again. The name written by the caller itself stays.
    const auto caller = Method("self.Name = 'Ink' pcall(self.fail, self) return self.Price");
    Watch(item->GetPropertyInfo("Price"), "price");
    Watch(item, "item");

    EXPECT_FAILS(failing->Invoke(item), "fail:3: no");
    EXPECT_THROW(failing->Invoke(kThrowOnError, item), ErrorInfo);
    EXPECT_EQ(Get(item, "Tags"), R"({"a","b"})");
    EXPECT_EQ(Result(caller), "12");
    // Three failed runs and the undone inner call report nothing. The one event comes from the
    // write that was kept.
    EXPECT_EQ(TakeEvents(), Texts{"item:3:Ink"});
}

TEST_F(Scripts, SourceIsStoredOnlyWhenItCompiles) {
    const auto method = Method("return 'good'");
    // Keeps the definition as it is now. The text has to be released with KillMethodString(), and
    // not before StringToMethod() has read it.
    char* snapshot = method->MethodToString();
    EXPECT_FAILS(method->SetMethodSource("local a\r\nreturn return"), "line 7:");
    // Would close an enclosing function early and turn the rest into a comment. The source has to
    // be valid by itself.
    EXPECT_FALSE(method->SetMethodSource("end return 1 --"));
    EXPECT_EQ(Result(method), "good");
    EXPECT_EQ(cls->CompileClass(), 0);

    method->SetParameterCount(2);
    EXPECT_FAILS(method->Set_Nth_ParameterInfo(1, "systemCF", "Nothing", "x", /*isCollection=*/false), "no class");
    // The parameter name is not a valid identifier. It is accepted here and found by
    // CompileClass(), which then returns something other than 0.
    method->Set_Nth_ParameterInfo(1, "systemCF", "INT", "x = 1; y", /*isCollection=*/false);
    EXPECT_FAILS(cls->CompileClass() == 0, "Parameter 1");
    // Brings back the single entry as well as the source.
    EXPECT_TRUE(method->StringToMethod(snapshot));
    MethodInfo::KillMethodString(snapshot);
    EXPECT_EQ(method->GetParameters()->Count(), 1);
    EXPECT_EQ(Result(method), "good");
}

TEST_F(Scripts, AReplacedMethodKeepsItsNameOnlyWhenTheOtherIsTaken) {
    const auto target = Method("return 'old'");
    // The other method belongs to the same class, so its name is taken and the target remains
    // NewMethod with the new source. The name of the standard method is free in this class and is
    // taken over.
    EXPECT_TRUE(target->ReplaceMethod(Method("return 'new'")));
    EXPECT_EQ(target->GetName() + Result(target), "NewMethodnew");
    EXPECT_TRUE(target->ReplaceMethod(Scenes()->NewDataInstance()->GetMethodInfo(schema::kInitScene)));
    EXPECT_STREQ(target->GetName(), schema::kInitScene);
}

TEST_F(Scripts, ReachNothingOutsideTheDatabase) {
    // The chain reaches 'sealed' only if every name before it is nil or false.
    EXPECT_EQ(Result(Method("return io or os or package or debug or load or loadfile or dofile or require or "
                            "string.dump or coroutine or setmetatable or xpcall or collectgarbage or 'sealed'")),
              "sealed");
}

TEST_F(Scripts, CannotCatchOrSlipPastTheLimits) {
    // Most sources wrap the endless part in pcall, because the error must end the run and not be
    // caught. Some spend their time inside one library call, where no further script line is
    // reached: repeating an empty text needs hardly any memory but would go on almost forever. The
    // recursions go through plain calls, pcall, a gsub callback and the method itself.
    const struct {
        const char *source, *reason;
    } cases[] = {
        {"while true do pcall(function() while true do end end) end", "too long"},
        {"return pcall(string.find, ('a'):rep(40), ('a*'):rep(20) .. 'b')", "too long"},
        {"return pcall(string.gsub, ('('):rep(1000000), '%b()', '')", "too long"},
        {"local s = ('a'):rep(2000000) return s:find(s:sub(1000000) .. 'b', 1, true)", "too long"},
        {"return pcall(string.rep, '', math.maxinteger)", "too long"},
        {"return pcall(table.move, {}, 1, math.maxinteger - 1, 2)", "too long"},
        {"return pcall(function() local s = 'x' while true do s = s .. s end end)", "too much memory"},
        {"local function f() return 1 + f() end return pcall(f)", "too deeply"},
        {"local function f() pcall(f) end f() return 1", "too deeply"},
        {"local function f() string.gsub('a', 'a', f) end pcall(f) return 1", "too deeply"},
        {"return pcall(self.spin, self)", "too deeply"},
    };
    const auto method = Method("");
    // The last row calls the method by this name.
    method->SetName("spin");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Must stop the test on failure, or Invoke would run the source of the row before.
        ASSERT_TRUE(method->SetMethodSource(c.source));
        EXPECT_FAILS(method->Invoke(item), c.reason);
    }
}

TEST_F(Scripts, QueriesSelectByOneExpressionOverTheClassAndItsSubclasses) {
    Store(Build("Sub", {}, "Item"), {{"Name", "Ink"}, {"Price", "30"}, {"Peer", item->GetOID()}});
    Store(cls, {{"Name", "Free"}});
    // Pen and Free have no Peer, and yet Peer.Name is no error for them: they just do not match.
    // Rate is a class property, so for Pen the joined text is "pen3". A blank condition selects
    // everything.
    const struct {
        const char* condition;
        Texts names;
    } cases[] = {
        {" ", {"Pen", "Ink", "Free"}},
        {"Price > 10 and Name ~= nil", {"Pen", "Ink"}},
        {"Price == nil", {"Free"}},
        {"Peer.Name == 'Pen' -- or Nothing", {"Ink"}},
        {"Name:lower()..Rate == [[pen3]] or Name == \"Un\\\"known\"", {"Pen"}},
        {"#Tags == 2e0", {"Pen"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(ThrowIfFailed(ThrowIfFailed(cls->NewQuery(c.condition))->GetInstances())), c.names)
            << c.condition;
    }
    // A condition must be one complete expression over known properties. "Price) or (Name" would
    // fit only if it were pasted between brackets.
    for (const char* bad : {"Price >", "Price, Name", "Price) or (Name", "Price;", "Cost > 1", "os.exit()"}) {
        EXPECT_FALSE(cls->NewQuery(bad)) << bad;
    }
    // The query can be created, as the expression is well formed. Comparing a text with a number
    // fails when it runs.
    EXPECT_FAILS(cls->NewQuery("Name > 1")->GetInstances(), "compare");
}

TEST_F(Scripts, QueriesCannotWrite) {
    Method("self.Price = 0 return 'x'")->SetName("spoil");
    // Without a Peer there would be no object to call the method on, and the write would not be
    // attempted.
    Set(item, "Peer", item->GetOID());
    EXPECT_FAILS(cls->NewQuery("Peer:spoil()")->GetInstances(), "cannot change");
    EXPECT_EQ(Get(item, "Price"), "12");
}

}  // namespace
