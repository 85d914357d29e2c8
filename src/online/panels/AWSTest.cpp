/*
 * Binds a row of text inputs to their field names and, on submit, joins names and values into one
 * log line.
 */
#include "online/panels/AWSTest.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

QUORVI_COMPONENT(AWSTest);

void AWSTest::Describe(engine::Fields& fields) {
    // Index i pairs a name with its input here and in PrintVars, so the order must match in both.
    for (size_t i = 0; i < m_inputs.size(); ++i) fields.Add(kInputNames[i], m_inputs[i]);
    fields.Operation("OnSumbit", &AWSTest::OnSumbit);
    fields.Operation("Synchronize", &AWSTest::Synchronize);
    fields.Operation("refreshFromAWSSyncClient", &AWSTest::refreshFromAWSSyncClient);
}

void AWSTest::Synchronize() { engine::LogInfo("You pushed synchronize button. waiting for response from AWS..."); }

void AWSTest::PrintVars() const {
    std::string strLine;
    for (size_t i = 0; i < m_inputs.size(); ++i)
        strLine += engine::Format("{0}{1}: {2}", i ? ", " : "", kInputNames[i], m_inputs[i]->GetValue());
    engine::LogInfo(strLine);
}
