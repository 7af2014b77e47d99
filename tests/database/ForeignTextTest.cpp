// Texts that another machine stored, whose code page held letters that this one lacks.
#include <algorithm>

#include "tests/database/DatabaseFixture.h"

namespace {

// UTF-8, as the other machine wrote them: a letter that the code page here lacks, a fullwidth device name and a
// fullwidth way out of a folder, each beside the look-alike that best fit would make of it.
constexpr char kLukaszStored[] = "\xC5\x81ukasz";
// Differs from the text above only in the first letter, and both are shown as "?ukasz", so the
// shown form cannot tell them apart.
constexpr char kZukaszStored[] = "\xC5\xBBukasz";
constexpr char kFullwidthNul[] = "\xEF\xBC\xAE\xEF\xBC\xB5\xEF\xBC\xAC";
constexpr char kFullwidthUp[] = "\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\xBCup";

class ForeignText : public DatabaseFixture {
protected:
    // Stores scenes named after the placeholders, then names them in the file as stored instead.
    std::vector<Instance> ScenesStoredAs(const std::vector<std::pair<const char*, std::string>>& names) {
        // The OIDs are copied as strings because the stored instances belong to the database that
        // RewriteFile closes. Each UPDATE replaces every value equal to the placeholder, so a
        // placeholder must be a text that no other value has. Neither text may hold a single
        // quote, as both are pasted into the SQL.
        std::vector<std::string> oids;
        std::string sql;
        for (const auto& [placeholder, stored] : names) {
            oids.push_back(Store(Scenes(), {{schema::kName, placeholder}})->GetOID());
            sql += "UPDATE value SET value = '" + stored + "' WHERE value = '" + placeholder + "';";
        }
        RewriteFile(sql);
        std::vector<Instance> scenes;
        for (const std::string& oid : oids) scenes.push_back(db->FindInstance(oid.c_str()));
        return scenes;
    }
    Instance SceneStoredAs(const std::string& stored) { return ScenesStoredAs({{"placeholder", stored}}).front(); }

    // The file is changed only while db is closed, so no cached object hides the change. The raw
    // connection ends with its statement, before db opens again. Instances obtained earlier stay
    // tied to the closed database and must be looked up again by OID.
    void RewriteFile(const std::string& sql) {
        db->Close();
        RawFile(path).Run(sql.c_str());
        db = ThrowIfFailed(ObjectDatabase::Open(path));
    }

    // Also replaces db with a newly opened one, so objects taken before a call must be found again
    // before they are written. Only the first statement of the SQL is run.
    std::string InFile(const std::string& sql) {
        db->Close();
        const std::string text = RawFile(path).Text(sql.c_str());
        db = ThrowIfFailed(ObjectDatabase::Open(path));
        return text;
    }
};

TEST_F(ForeignText, ALetterTheCodePageLacksIsShownAsAQuestionMarkAndNeverAsALookAlike) {
    // These are the plain texts that best fit would make of the foreign ones. They are stored
    // beside them, so a look-alike would turn up below as a duplicate.
    for (const char* name : {"Lukasz", "NUL", "..\\up"}) Store(Scenes(), {{schema::kName, name}});
    ScenesStoredAs({{"a", kLukaszStored}, {"b", kFullwidthNul}, {"c", kFullwidthUp}, {"d", "Caf\xC3\xA9"}});
    Texts names = Names(Scenes()->GetInstances(/*ownOnly=*/false));
    std::ranges::sort(names);
    EXPECT_EQ(names, (Texts{"..\\up", "???", "???up", "?ukasz", "Caf\xE9", "Lukasz", "NUL"}));
}

TEST_F(ForeignText, WhatIsReadAndSavedAgainStaysAsItWasStored) {
    const Instance scene = SceneStoredAs(kLukaszStored);
    // Writes back the shown "?ukasz". As this is how the stored name reads, the stored bytes must
    // stay and no real question mark may be written.
    ASSERT_TRUE(Set(scene, schema::kName, Get(scene, schema::kName)));
    ASSERT_TRUE(Set(scene, schema::kDescription, "changed"));
    EXPECT_EQ(InFile("SELECT value FROM value WHERE value LIKE '%ukasz'"), kLukaszStored);
    // This text differs from the shown one, so it is a new name and its question mark is stored as
    // such.
    ASSERT_TRUE(Set(db->FindInstance(scene->GetOID()), schema::kName, "?ukasz2"));
    EXPECT_EQ(InFile("SELECT value FROM value WHERE value LIKE '%ukasz2'"), "?ukasz2");

    Define("Lx", {Field("Title", "String")});
    RewriteFile("UPDATE class SET name = '" + std::string(kLukaszStored) + "' WHERE name = 'Lx'");
    const Texts classes = Names(User()->GetAllClasses());
    ASSERT_EQ(classes.size(), 1u);
    // Changes only the description; the name must come through that write with its stored letter.
    ASSERT_TRUE(Class(classes[0].c_str())->SetDescription("Written here"));
    EXPECT_EQ(InFile("SELECT name FROM class WHERE description = 'Written here'"), kLukaszStored);
}

TEST_F(ForeignText, AShownTextThatStandsForTwoStoredOnesStaysAsEachWasStoredAndIsStoredNowhereElse) {
    // "\u5199\u771F" and "\u97F3\u697D" both show as "??".
    constexpr char kPhoto[] = "\xE5\x86\x99\xE7\x9C\x9F";
    constexpr char kMusic[] = "\xE9\x9F\xB3\xE6\xA5\xBD";
    std::vector<Instance> scenes;
    for (const char* placeholder : {"a", "b", "c"})
        scenes.push_back(
            Store(Scenes(), {{schema::kName, placeholder}, {schema::kDescription, std::string(placeholder) + 'd'}}));
    // One statement changes all four texts at once. The ELSE branch keeps every other value, which
    // would otherwise become NULL.
    RewriteFile("UPDATE value SET value = CASE value WHEN 'a' THEN '" + std::string(kLukaszStored) +
                "' WHEN 'b' THEN '" + kZukaszStored + "' WHEN 'ad' THEN '" + kPhoto + "' WHEN 'bd' THEN '" + kMusic +
                "' ELSE value END");
    for (Instance& scene : scenes) scene = db->FindInstance(scene->GetOID());
    ASSERT_STREQ(scenes[1]->GetName(), scenes[0]->GetName());
    // A save writes each text back as it is shown, the unchanged ones too.
    for (const Instance& scene : scenes) {
        for (const char* property : {schema::kName, schema::kDescription})
            ASSERT_TRUE(Set(scene, property, Get(scene, property))) << property;
    }
    EXPECT_FAILS(Set(scenes[2], schema::kDescription, "??"), "??");
    // The pattern picks values whose first character lies outside the range from space to tilde,
    // which leaves the four foreign texts. They are sorted by owner and property, so each must
    // still be with its own scene.
    EXPECT_EQ(InFile("SELECT group_concat(value, ' ') FROM (SELECT value FROM value WHERE value NOT GLOB '[ -~]*' "
                     "ORDER BY owner, property)"),
              std::string(kLukaszStored) + " " + kPhoto + " " + kZukaszStored + " " + kMusic);

    Define("Lx", {Field("Title", "String")});
    Define("Zx", {Field("Title", "String")});
    RewriteFile("UPDATE class SET name = '" + std::string(kLukaszStored) + "' WHERE name = 'Lx';" +
                "UPDATE class SET name = '" + kZukaszStored + "' WHERE name = 'Zx'");
    // Goes through the objects and not the names, because both classes are shown as "?ukasz" and a
    // lookup by name could not tell them apart.
    for (const auto& cls : User()->GetAllClasses()) ASSERT_TRUE(cls->SetDescription("Written here"));
    EXPECT_EQ(InFile("SELECT group_concat(name, ' ') FROM (SELECT name FROM class WHERE description = 'Written here' "
                     "ORDER BY id)"),
              std::string(kLukaszStored) + " " + kZukaszStored);

    // A method is written whole, whichever part of it changes.
    const auto tools = Define("Tools", {Field("Size", "Integer")});
    for (const char* source : {"return 1", "return 2"}) {
        const auto method = tools->AddNewMethod(kInstanceMethod);
        ASSERT_TRUE(method->SetMethodSource(source)) << LastError();
        ASSERT_TRUE(method->SetParameterCount(2));
        // The default text repeats the source, so that "return 1" and "return 2" serve as
        // placeholders in both the method and the parameter table.
        ASSERT_TRUE(method->Set_Nth_ParameterInfo(1, schema::kSystemFamily, "STRING", "text", false, source));
    }
    const std::string photoSource = "return \"" + std::string(kPhoto) + "\"";
    const std::string musicSource = "return \"" + std::string(kMusic) + "\"";
    RewriteFile("UPDATE method SET source = CASE source WHEN 'return 1' THEN '" + photoSource +
                "' WHEN 'return 2' THEN '" + musicSource + "' ELSE source END;" +
                "UPDATE parameter SET default_text = CASE default_text WHEN 'return 1' THEN '" + kPhoto +
                "' WHEN 'return 2' THEN '" + kMusic + "' ELSE default_text END");
    int renamed = 0;
    // Only the name changes here, yet source and default text must each return to the stored form
    // of their own method, although both methods are shown alike.
    for (const auto& method : Class("Tools")->GetMethods(/*inherited=*/false, kAllMethods))
        EXPECT_TRUE(method->SetName(("Renamed" + std::to_string(++renamed)).c_str())) << LastError();
    EXPECT_EQ(InFile("SELECT group_concat(source, ' ') FROM (SELECT source FROM method WHERE name LIKE 'Renamed%' "
                     "ORDER BY id)"),
              photoSource + " " + musicSource);
    EXPECT_EQ(InFile("SELECT group_concat(default_text, ' ') FROM (SELECT default_text FROM parameter WHERE "
                     "default_text <> '' ORDER BY method)"),
              std::string(kPhoto) + " " + kMusic);

    // A value that must be unique is checked as it is stored, not as it is shown.
    PropertyDefinition code = Field("Code", "String");
    code.unique = true;
    const auto items = Build("Item", {code});
    std::vector<std::string> oids;
    for (const char* placeholder : {"x", "y"}) oids.push_back(Store(items, {{"Code", placeholder}})->GetOID());
    RewriteFile("UPDATE value SET value = CASE value WHEN 'x' THEN '" + std::string(kPhoto) + "' WHEN 'y' THEN '" +
                kMusic + "' ELSE value END");
    for (const std::string& oid : oids) {
        const Instance item = db->FindInstance(oid.c_str());
        EXPECT_TRUE(Set(item, "Code", Get(item, "Code"))) << LastError();
    }
}

TEST_F(ForeignText, AClassNamedLikeAnotherIsRenamedWithTheTypesOfItsOwnProperties) {
    Define("Lx", {Field("Title", "String")});
    Define("Zx", {Field("Title", "String")});
    Define("Holder", {Field("ToL", "userCF.Lx"), Field("ToZ", "userCF.Zx")});
    // Takes the two bytes of the first letter and adds "x", so both classes are shown as "?x". The
    // marker %1 stands for the column, which differs between the two tables.
    const std::string named = "CASE %1 WHEN 'Lx' THEN '" + std::string(kLukaszStored).substr(0, 2) +
                              "x' WHEN 'Zx' THEN '" + std::string(kZukaszStored).substr(0, 2) + "x' ELSE %1 END";
    const auto replaced = [&](const std::string& column) {
        std::string text = named;
        // Searches from the start after each replacement, so the column name must not contain the
        // marker itself, or the loop would not end.
        for (size_t at; (at = text.find("%1")) != std::string::npos;) text.replace(at, 2, column);
        return text;
    };
    // Class names and the property types that refer to them change together, so each property
    // still points to its class.
    RewriteFile("UPDATE class SET name = " + replaced("name") +
                "; UPDATE property SET type_class = " + replaced("type_class"));
    const auto holder = Class("Holder")->GetProperties(/*inherited=*/false, kInstanceProperty);
    // A property is written whole, also when only its name changes.
    ASSERT_TRUE(holder->At(0)->ModifyProperty(PropertyChange::NameOnly, Field("RefL", "String"))) << LastError();
    // Counts the two properties whose type still names an existing class. A type rewritten as the
    // shown "?x" would match no class and lower the count to 1.
    const auto typedByClass = [&] {
        return InFile(
            "SELECT count(*) FROM property WHERE name IN ('RefL', 'ToZ') AND type_class IN "
            "(SELECT name FROM class WHERE name <> 'Lx' AND name <> 'Zx')");
    };
    EXPECT_EQ(typedByClass(), "2");

    const auto classes = User()->GetAllClasses();
    for (int i = 0; i < classes->Count(); ++i) {
        if (std::string(classes->At(i)->GetName()) == "?x") {
            ASSERT_TRUE(classes->At(i)->SetName("Renamed")) << LastError();
            // The other class has the same shown name, so without the break it would be renamed
            // too.
            break;
        }
    }
    EXPECT_EQ(typedByClass(), "2");
    // The count above would still be 2 if both properties had been moved to the renamed class.
    // This one proves that only the property of that class followed it.
    EXPECT_EQ(InFile("SELECT count(*) FROM property WHERE type_class = 'Renamed'"), "1");
}

}  // namespace
