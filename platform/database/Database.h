// The whole interface of the object database. ODBBaseClass.h states its conventions.
#pragma once

#include "platform/database/ByteSequence.h"
#include "platform/database/ClassData.h"
#include "platform/database/DBThrd.h"
#include "platform/database/DataInstance.h"
#include "platform/database/DbSchema.h"
#include "platform/database/FamilyData.h"
#include "platform/database/MethodInfo.h"
#include "platform/database/Multimedia.h"
#include "platform/database/ObjectDatabase.h"
#include "platform/database/PropertyInfo.h"
#include "platform/database/Query.h"
#include "platform/database/Value.h"
