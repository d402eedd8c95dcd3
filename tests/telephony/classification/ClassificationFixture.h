#pragma once

#include "support/DevDatabaseFixture.h"

#include "core/records/CallSeams.h"
#include "telephony/classification/ClassificationServices.h"

#include <QList>
#include <QStringList>

#include <memory>

class TValidateTelephony;

// An outgoing call of the demo agent in wrap-up, the demo company's
// classifications loaded from the development database, a server clock at
// 10:00 today, and a datebook that answers nDatebookCode and keeps what it got.
class ClassificationFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The arguments of each classification recorded since the test began, split at "|".
    QList<QStringList> StoredClassifications() const;
    // The texts of the error boxes shown.
    QStringList Boxes() const;

    static TCallClassificationParams Manual(const QString &sQueue, const QString &sClassification,
                                            const QString &sSubClassification);

    std::unique_ptr<TValidateTelephony> controller;
    int nDatebookCode = 0;
    QList<ClassificationServices::TDatebookMainParams> appointments;

private:
    QString sFirstCallId;
};

// Argument positions of the recorded classification procedure.
namespace Stored {
inline constexpr int Agent = 0;
inline constexpr int Classe = 7;
inline constexpr int Codigo = 8;
inline constexpr int Telefone = 10;
inline constexpr int Fila = 11;
inline constexpr int AutoAct = 12;
inline constexpr int AutoTipo = 13;
inline constexpr int Finalizadora = 14;
inline constexpr int Classif = 21;
inline constexpr int SubClassif = 22;
inline constexpr int Obs = 23;
inline constexpr int Grav = 25;
inline constexpr int AgendaTipo = 28;
inline constexpr int AgendaData = 29;
inline constexpr int AgendaHora = 30;
inline constexpr int AgendaDst = 31;
inline constexpr int Quality = 39;
inline constexpr int Event = 40;
} // namespace Stored
