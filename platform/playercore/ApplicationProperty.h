// The engine properties of the objects on the stage, as the texts in which the inspectors show and edit them.
//
// A path is "Section.Name". Every successful change redraws the stage and marks the page as changed.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

class KFObject;
struct KFProperty;

inline constexpr DWORD kBackgroundObjectId = 1;
inline constexpr char kMixedValuesText[] = "<<mixed values>>";

class CApplicationProperty {
public:
    // Any thread. Empty for an unknown id.
    std::string GetObjectName(DWORD id) const;

    // Takes "path - value". False when the property is read-only or the value does not fit; kMixedValuesText changes
    // nothing and succeeds.
    bool SetK7Property(DWORD id, const char* text);
    bool IsReadOnlyProp(DWORD id, const char* path) const;
    bool SetK7Font(DWORD id, const char* path, const LOGFONTA* font);
    // Appends the choices of a list property, each as "label=number".
    bool GetEnumList(DWORD id, const char* path, std::vector<std::string>& entries) const;

    // An empty file name is content that is not set.
    bool GetCursorContent(DWORD id, std::string* file) const;
    bool SetCursorContent(DWORD id, const char* file);
    bool RemoveCursorContent(DWORD id);
    bool GetButtonContent(DWORD id, std::string* up, std::string* down, std::string* readOnly, std::string* upSound,
                          std::string* downSound) const;
    bool SetButtonContent(DWORD id, const char* up, const char* down, const char* readOnly, const char* upSound,
                          const char* downSound);
    bool RemoveButtonContent(DWORD id);
};

struct K7PropertyEntry {
    std::string text;  // "path - value"
    int image = 0;     // a cell of the editor's item images
};

// The properties that the objects have in common, with kMixedValuesText where their values differ.
std::vector<K7PropertyEntry> GetK7Properties(std::span<const DWORD> ids);
bool GetK7Font(DWORD id, const char* path, LOGFONTA* font);
std::string GetFontName(const LOGFONTA& font);
DWORD GetID(const KFObject* object);

// The texts of one property; false for a hidden one. The first form takes what a ValueChangedCallback was given.
bool UpdateValue(const KFObject* object, DWORD propertyId, void* value, int type, std::string* path, std::string* text,
                 int* image);
bool UpdateValue(const KFProperty* property, std::string* path, std::string* text, int* image);
