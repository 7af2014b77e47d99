// What an inspector's Update Now still has to do with the instance that the window shows.
#pragma once

enum class PendingCommit {
    None = 0,     // it is stored
    Add = 1,      // it is new: AddDataInstance
    Update = 2,   // it holds copied data: UpdateDataInstance
    Replace = 3,  // it takes the place of the window's second object: ReplaceDataInstanceRecord
};
