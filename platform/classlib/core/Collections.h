// The class library's collections: standard containers with a few more members. Walk them with a range-for.
#pragma once

#include <algorithm>
#include <list>
#include <utility>

#include "platform/classlib/core/String.h"

// Inserting or removing an element leaves iterators to the others valid, as with std::list.
template <class T>
class CList : public std::list<T> {
public:
    int GetCount() const { return static_cast<int>(this->size()); }
    bool IsEmpty() const { return this->empty(); }
    // Compares one element after another with ==, so the time grows with the list.
    bool Contains(const T& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }
    // GetHead, GetTail and RemoveHead require a list that is not empty.
    const T& GetHead() const { return this->front(); }
    const T& GetTail() const { return this->back(); }

    void AddHead(T value) { this->push_front(std::move(value)); }
    void AddTail(T value) { this->push_back(std::move(value)); }
    T RemoveHead() {
        // The value has to be moved out first, because pop_front destroys the element.
        T value = std::move(this->front());
        this->pop_front();
        return value;
    }
};

using CStringList = CList<CString>;
