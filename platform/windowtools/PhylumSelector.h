// The category picker: a field with a drop-down tree of categories and their items.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/Handles.h"
#include "platform/windowtools/Wind.h"

class PhylumDropDown;

bool RegisterPhylumSelector(HINSTANCE instance);

struct PhylumItem {
    std::string text;
    std::int32_t type = 0;
    std::int32_t id = 0;
    int icon = -1;  // An index from AddIcon, or -1.
    std::string description;
};

// Keys that the field does not use itself, and accelerator commands, go on to its parent window.
class CPhylumSelector : public CWind {
public:
    static constexpr int kNoItem = -1;
    static constexpr int kNoIcon = -1;

    CPhylumSelector();
    ~CPhylumSelector() override;

    bool Create(HWND parent, const RECT& rect, DWORD style, int controlId);
    void Destroy();

    // Removes all items and icons.
    void Clean();
    // Returns the icon's index, or kNoIcon when the module has no such icon.
    int AddIcon(HINSTANCE instance, WORD iconId);
    // Adds the last child of `parent` (kNoItem for the top level). The result names the item until Clean.
    int InsertItem(int parent, PhylumItem item);
    // Does not call OnItemSelected. Without such an item none is current.
    bool SelectItem(std::int32_t type, std::int32_t id);
    std::optional<PhylumItem> GetCurrentItem() const;
    // Empty when no item is current.
    std::string GetCurrentText() const;

protected:
    // The user chose another item. The picker may be hidden, cleaned or destroyed from here.
    virtual void OnItemSelected(const std::optional<PhylumItem>& previous, const PhylumItem& item) = 0;
    // Asked for the description of an item that was inserted without one.
    virtual void GetItemText(std::int32_t type, std::int32_t id, const char* text, char* description, int size) = 0;
    // Returns the item's help context id.
    virtual DWORD GetItemHelp(std::int32_t type, std::int32_t id, const char* text, std::string& helpFile) = 0;

private:
    friend bool RegisterPhylumSelector(HINSTANCE instance);
    friend class PhylumDropDown;

    struct Node {
        PhylumItem item;
        int parent;
    };

    static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;
    HFONT Font() const;
    HICON IconOf(const PhylumItem& item) const;
    std::string DescriptionOf(int node);
    void ShowHelp(int node);
    void SetCurrent(int node);
    void Choose(int node);

    std::vector<Node> m_nodes;
    std::vector<win::UniqueIcon> m_icons;
    int m_current = kNoItem;
    std::unique_ptr<PhylumDropDown> m_dropDown;
};
