/*
 * Checks the names GoBackTrail::ModuleName gives to modules in the three languages, with the
 * language taken from the global nLanguage at each call.
 */
#include "core/records/Variables.h"
#include "ui/shell/navigation/GoBackTrail.h"

#include <gtest/gtest.h>

namespace {

// The CRM's modules and the two self-management pages carry their group's name.
TEST(GoBackNamesTest, GroupedModulesCarryTheirGroupInEveryLanguage)
{
    const struct {
        TMainModuleType_OPT tModule;
        const char *vNames[3];
    } vCases[] = {
        {MODULE_CRM_LEADS, {"CRM - Leads", "CRM - Leads", "CRM - Leads"}},
        {MODULE_CRM_CONTACTS, {"CRM - Contatos", "CRM - Contacts", "CRM - Contactos"}},
        {MODULE_HISTORY, {"Auto Gestão - Histórico", "Self Management - History", "Auto Gestión - Histórico"}},
        {MODULE_SYSTEMINFO,
         {"Auto Gestão - Informações do Sistema", "Self Management - System Informations",
          "Auto Gestión - Información de Sistema"}},
        {MODULE_TELEPHONY, {"Telefonia", "Telephony", "Telefonía"}},
    };
    for (const auto &c : vCases)
        for (int n = 0; n < 3; ++n) {
            // The language number doubles as the index into vNames: 0 is Portuguese, 1 English and
            // 2 Spanish.
            nLanguage = n;
            EXPECT_EQ(GoBackTrail::ModuleName(c.tModule), QString::fromUtf8(c.vNames[n])) << c.tModule << " " << n;
        }
    // The language is global, so it goes back to 0 for the tests that follow.
    nLanguage = 0;
}

} // namespace
