// Trying the page out on the stage, and putting it back as it was afterwards.
#pragma once

namespace shell {

void StartRun();

// A caller that is about to replace the page says so, which spares a clean page its reload.
void StopRun(bool replacing = false);

// Stops the run for a command that means to replace the page but may be cancelled or fail. Unless the command
// reports that it did replace the page, the reload that was spared takes place when the scope ends.
class PageReplacement {
public:
    PageReplacement();
    ~PageReplacement();
    PageReplacement(const PageReplacement&) = delete;
    PageReplacement& operator=(const PageReplacement&) = delete;

    void Done() { m_reloadPending = false; }

private:
    bool m_reloadPending;
};

}  // namespace shell
