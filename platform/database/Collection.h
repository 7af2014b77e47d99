// Snapshots of database objects in a stable order. A handle to one can be walked with a range-for, also when it is
// null:
//     for (const auto& cls : family->GetAllClasses()) ...
#pragma once

#include <cstring>
#include <iterator>

#include "platform/database/hliptrs.h"

template <class T>
class Collection : public ODBBaseClass {
public:
    virtual int Count() const = 0;
    // From 0. Null past the end, and for an instance that was deleted after the snapshot was taken.
    virtual SmartRef<T> At(int index) = 0;
};

// Keyed by the names that the members had when the snapshot was taken.
template <class T>
class KeyedCollection : public Collection<T> {
public:
    virtual const char* KeyAt(int index) const = 0;

    // Case-sensitive; -1 when absent.
    int IndexOf(const char* key) const {
        for (int index = 0; key && index < this->Count(); ++index) {
            if (std::strcmp(KeyAt(index), key) == 0) return index;
        }
        return -1;
    }
    SmartRef<T> Find(const char* key) { return this->At(IndexOf(key)); }
};

template <class T>
class ColIterator {
public:
    template <std::derived_from<Collection<T>> C>
    explicit ColIterator(const SmartRef<C>& collection)
        : m_collection(collection), m_count(collection ? collection->Count() : 0) {}

    // The moves return CursorValid().
    bool First() { return MoveTo(1); }
    bool Next() { return MoveTo(m_position + 1); }
    // From 1.
    bool MoveTo(int position) {
        m_position = position;
        return CursorValid();
    }
    bool CursorValid() const { return m_position >= 1 && m_position <= m_count; }
    SmartRef<T> Get() const { return CursorValid() ? m_collection->At(Index()) : nullptr; }

protected:
    int Index() const { return m_position - 1; }

private:
    SmartRef<Collection<T>> m_collection;
    int m_count;
    int m_position = 1;
};

template <class T>
class KeyColIterator : public ColIterator<T> {
public:
    explicit KeyColIterator(const SmartRef<KeyedCollection<T>>& collection)
        : ColIterator<T>(collection), m_keyed(collection.Get()) {}

    bool Find(const char* key) { return m_keyed && this->MoveTo(m_keyed->IndexOf(key) + 1); }
    const char* GetKey() const { return this->CursorValid() ? m_keyed->KeyAt(this->Index()) : nullptr; }

private:
    KeyedCollection<T>* m_keyed;
};

template <class T>
ColIterator(SmartRef<Collection<T>>) -> ColIterator<T>;
template <class T>
ColIterator(SmartRef<KeyedCollection<T>>) -> ColIterator<T>;

// The cursor of a range-for. It passes over the members that have been deleted.
template <class T>
class CollectionCursor {
public:
    explicit CollectionCursor(const ColIterator<T>& start) : m_iterator(start) { Settle(); }

    const SmartRef<T>& operator*() const { return m_current; }
    CollectionCursor& operator++() {
        m_iterator.Next();
        Settle();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return m_current == nullptr; }

private:
    void Settle() {
        m_current = m_iterator.Get();
        while (m_current == nullptr && m_iterator.Next()) m_current = m_iterator.Get();
    }

    ColIterator<T> m_iterator;
    SmartRef<T> m_current;
};

template <template <class> class C, class T>
requires std::derived_from<C<T>, Collection<T>> CollectionCursor<T> begin(const SmartRef<C<T>>& collection) {
    return CollectionCursor<T>(ColIterator<T>(collection));
}

template <template <class> class C, class T>
requires std::derived_from<C<T>, Collection<T>> std::default_sentinel_t end(const SmartRef<C<T>>&) {
    return {};
}
