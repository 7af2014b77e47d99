// The jobs that fill an object list. Each takes a FetchRequest.
#pragma once

// One page of the instances of a class or query, from StartIndex on, followed by "More..." when there are more. A page
// holds VisibleCount + 1 rows. The first row of a later page replaces the "More..." that asked for it.
int FetchInstancesJob(void* request);

// One row, for the request's object.
int FetchListItemJob(void* request);
