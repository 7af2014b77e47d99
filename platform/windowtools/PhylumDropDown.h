// The drop-down of a category picker: a tree of its items above the description of the current one.
#pragma once

#include <windows.h>

#include <string>

#include "platform/windowtools/KFTree.h"
#include "platform/windowtools/Wind.h"

class CPhylumSelector;

class PhylumDropDown : public CWind {
public:
    explicit PhylumDropDown(CPhylumSelector& selector) : m_selector(selector) {}
    ~PhylumDropDown() override;

    static bool Register();

    // Opens below the field, or above it where there is no room.
    void Open();
    void Close();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    RECT PlaceAtField() const;
    RECT DescriptionRect() const;
    void AddChildren(int parent, int level);
    int CurrentNode() const;
    void OnTreeNotice(TreeNotice notice);
    int OnKey(UINT key);
    void ShowDescription();
    void ChooseCurrent();
    void Paint() const;

    CPhylumSelector& m_selector;
    KFTree* m_tree = nullptr;
    std::string m_description;
};
