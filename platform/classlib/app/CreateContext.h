// Tells a frame or view that is being created which document it belongs to.
#pragma once

#include "platform/classlib/core/Object.h"

class CDocument;
class CMultiDocTemplate;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CMultiDocTemplate* m_pNewDocTemplate = nullptr;
};
