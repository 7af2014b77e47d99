// Walks the names of the queries that a scene's objects are bound to, each once.
#pragma once

#include <string>
#include <vector>

class CScene;

class QueryIterator {
public:
    explicit QueryIterator(const CScene* scene);

    // False when there is no further name.
    bool First(std::string* name);
    bool Next(std::string* name);

private:
    std::vector<std::string> m_names;
    size_t m_next = 0;
};
