#pragma once

#include "CodeTableScreen.h"

// The four code-table screens of the occurrence work.
namespace CodeTableScreens {

const CodeTableDefinition& frmTabXaSta();  // occurrence status
const CodeTableDefinition& frmTabXaSth();  // follow-up status
const CodeTableDefinition& frmTabXaTip();  // occurrence type
const CodeTableDefinition& frmTabXaTac();  // commercial action type

}  // namespace CodeTableScreens
