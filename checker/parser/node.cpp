/*
 * Posts the too-complex message as an internal error, then abandons the current module.
 */
#include "checker/parser/node.h"

#include "checker/module_context.h"

namespace checker {

void NodePool::refuse_tree() {
    checker_internal_error(Message::ExpressionTooComplex);
    ModuleContext::Current().Abandon();
}

}  // namespace checker
