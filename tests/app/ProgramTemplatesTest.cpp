#include <gtest/gtest.h>

#include <set>

#include "framework/DialogTemplateRegistry.h"
#include "res/ProgramTemplates.h"

namespace {

// The program registers its own templates: linking them is enough.
TEST(ProgramTemplatesTest, EveryProgramTemplateIsFoundByItsOwnNumber) {
    std::set<int> numbers;
    for (const DialogTemplate* programTemplate : ProgramTemplates()) {
        SCOPED_TRACE(programTemplate->id);
        EXPECT_TRUE(numbers.insert(programTemplate->id).second) << "listed twice";
        EXPECT_EQ(&DialogTemplateRegistry::Get(programTemplate->id), programTemplate);
    }
}

}  // namespace
