/*
 * Reads the controls of a contact view into values written as SQL, and pairs its text boxes with
 * the table and column that store them. Collect makes the snapshot that the save compares or
 * inserts; TextBoxes walks the same view for code that needs the boxes themselves. Both take the
 * main row from one function, so its columns are named in one place. Main-row fields must be
 * writable to be taken, while phone, internet and address rows are taken when their controls
 * exist.
 */
#include "crm/contacts/edit/ContactEditValues.h"

#include "core/records/ConfigListsCRM.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/contact_view/rows/ContactDateBox.h"
#include "crm/contact_view/rows/ContactParamLists.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/ContactViewRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

namespace {

using ContactParamLists::IdOf;

// Quotes a text at the moment it is read. The statements paste these values in unchanged, so a
// value that skips this step would reach the SQL raw.
QString Text(const QString &sValue)
{
    return SqlQuote::text(sValue);
}

QString Integer(int nValue)
{
    return SqlQuote::integer(nValue);
}

// A row's name as the agent chose it: a name cut to fit its label is whole in the hint.
QString Name(const QLabel *label)
{
    // Without a label the name is empty, and the kind is then looked up under that empty name.
    if (!label)
        return {};
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

// A field the company's rules hide or lock is never written: it keeps what is stored.
bool Writable(const QWidget *control)
{
    // A view need not have all controls, so a missing one simply counts as not writable and adds
    // no column.
    if (!control)
        return false;
    // Qt marks a new child widget hidden until its parent is first shown. Testing that mark alone
    // would drop the fields of a view just built, so the second mark is needed to tell that the
    // control itself was hidden on purpose.
    const bool bHidden =
        control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden);
    const auto *edit = qobject_cast<const QLineEdit *>(control);
    // WA_ForceDisabled is set on a control that was itself disabled, not on one that is grey
    // because its parent is. A view disabled as a whole therefore still gives its values, which
    // isEnabled() would not allow.
    return !bHidden && !control->testAttribute(Qt::WA_ForceDisabled) && !(edit && edit->isReadOnly());
}

// The main row's columns in their order: their values, and the text boxes
// beside them for those who bound the boxes.
class MainRow
{
public:
    using TBoxSeen = std::function<void(const QString &sColumn, QLineEdit *edit)>;

    // Keeps a reference to the caller's list, which must outlive this object. The callback may be
    // empty, as it is when Collect runs.
    MainRow(QList<QPair<QString, QString>> &columns, TBoxSeen seen) : vColumns(columns), boxSeen(std::move(seen)) {}

    // Reports the box before asking whether it can be written, so hidden and locked boxes reach
    // the callback though they add no value.
    void Edit(const char *sColumn, QLineEdit *edit)
    {
        Seen(QString::fromLatin1(sColumn), edit);
        if (Writable(edit))
            Add(sColumn, Text(edit->text()));
    }
    void Seen(const QString &sColumn, QLineEdit *edit) const
    {
        if (boxSeen && edit)
            boxSeen(sColumn, edit);
    }
    // Stores the position in the combo box, not its text, so the order of the entries is part of
    // the stored data: moving one would change what existing contacts show. With nothing chosen
    // the position is -1.
    void Index(const char *sColumn, const QComboBox *combo)
    {
        if (Writable(combo))
            Add(sColumn, Integer(combo->currentIndex()));
    }
    // Stores the id the list gives for the text shown, so entries may be reordered without
    // changing what is stored.
    void Id(const char *sColumn, const QComboBox *combo, const TCRMParamGeneralConf &list)
    {
        if (Writable(combo))
            Add(sColumn, Integer(IdOf(list, combo->currentText(), -1)));
    }
    // An empty date is stored as no date, never as today.
    void Date(const char *sColumn, const ContactDateBox *box)
    {
        // The date is written year first whatever the box shows: 5 March 1980 becomes 1980-03-05.
        // NULL is added without quoting, since quoted it would be a word and not the absence of a
        // date.
        if (Writable(box))
            Add(sColumn, box->Date().isValid() ? Text(box->Date().toString(QStringLiteral("yyyy-MM-dd")))
                                               : QStringLiteral("NULL"));
    }
    void Flag(const char *sColumn, const QCheckBox *check)
    {
        if (Writable(check))
            Add(sColumn, Text(check->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")));
    }
    // Appends without looking for the column, so a column must be added once at most; a second
    // time would name it twice in the insert.
    void Add(const char *sColumn, const QString &sValue) { vColumns.append({QString::fromLatin1(sColumn), sValue}); }

private:
    QList<QPair<QString, QString>> &vColumns;
    TBoxSeen boxSeen;
};

// Walks the main-row controls in a fixed order. A new field needs one line here to be both
// collected and compared at the save; a column can be left out of the result when its control is
// missing, hidden or locked, so readers must go by name.
void Main(const TContactsViewDynamic &c, QList<QPair<QString, QString>> &columns, MainRow::TBoxSeen seen = {})
{
    MainRow m(columns, std::move(seen));
    m.Id("tovi_vcrm_param_cliente_tratamento_conf_id", c.cboContactsContactsViewMainPersonalUsageValue,
         MyCRMParamConf.MyCRMParamTratamentoConf);
    m.Edit("descricao01", c.txtContactsContactsViewMainPersonalDesc1Value);
    m.Edit("descricao02", c.txtContactsContactsViewMainPersonalDesc2Value);
    // Writable tests read-only for line edits alone, so the notes box needs its own test.
    if (Writable(c.memContactsContactsViewMainNotesValue) && !c.memContactsContactsViewMainNotesValue->isReadOnly())
        m.Add("anotacao", Text(c.memContactsContactsViewMainNotesValue->toPlainText()));
    m.Index("tipo", c.cboContactsContactsViewMainPersonalContactTypeValue);
    // The document is read through the mask of the contact type, where position 1 is a company.
    // ContactKeyCheck picks the mask by the same rule, so the type and the mask must change
    // together in both places.
    if (const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value; Writable(doc1)) {
        const bool bCompany = c.cboContactsContactsViewMainPersonalContactTypeValue &&
                              c.cboContactsContactsViewMainPersonalContactTypeValue->currentIndex() == 1;
        m.Add("documento01", Text(ContactViewMasks::Text(*doc1, QString::fromLatin1(
                                                                     bCompany ? ContactViewMasks::sCompanyDocument
                                                                              : ContactViewMasks::sPersonDocument))));
    }
    m.Edit("documento02", c.txtContactsContactsViewMainPersonalDoc2Value);
    m.Edit("documento03", c.txtContactsContactsViewMainPersonalDoc3Value);
    m.Edit("codigoext", c.txtContactsContactsViewMainPersonalExtCodValue);
    m.Edit("apelido", c.txtContactsContactsViewMainPersonalNicknameValue);
    m.Index("pf_estadocivil", c.cboContactsContactsViewMainPersonalMaritalStatusValue);
    m.Date("pf_data_nascimento", c.txtContactsContactsViewMainPersonalBirthDateValue);
    m.Edit("pf_local_nascimento", c.txtContactsContactsViewMainAddPersonalBirthPlaceValue);
    m.Edit("pf_nacionalidade", c.txtContactsContactsViewMainAddPersonalNationalityValue);
    m.Edit("pf_rg_org_exp", c.txtContactsContactsViewMainAddPersonalRegistryEntityValue);
    m.Date("pf_rg_data_emissao", c.txtContactsContactsViewMainAddPersonalDoc2DateOfIssueValue);
    m.Edit("pf_filiacao_mae", c.txtContactsContactsViewMainAddPersonalMotherNameValue);
    m.Edit("pf_filiacao_pai", c.txtContactsContactsViewMainAddPersonalFatherNameValue);
    m.Edit("pf_dependentes", c.txtContactsContactsViewMainAddPersonalDependentsQtdValue);
    m.Id("pf_profissao", c.cboContactsContactsViewMainAddPersonalOccupationValue,
         MyCRMParamConf.MyCRMParamProfissaoConf);
    m.Edit("pf_renda", c.txtContactsContactsViewMainAddPersonalIncomeValue);
    m.Index("pj_porte", c.cboContactsContactsViewMainAddPersonalCompanySizeValue);
    m.Edit("pj_funcionarios", c.txtContactsContactsViewMainAddPersonalEmployeesQtdValue);
    m.Edit("pj_segmento", c.txtContactsContactsViewMainAddPersonalBusinessSegmentValue);
    m.Edit("pj_faturamento_mensal", c.txtContactsContactsViewMainAddPersonalAverageMonthlyRevenueValue);
    m.Edit("pj_beneficiario_final", c.txtContactsContactsViewMainAddPersonalFinalBeneficiaryValue);
    m.Id("tovi_vcrm_param_cliente_empresa_conf_id", c.cboContactsContactsViewMainAddPersonalCompanyTypeValue,
         MyCRMParamConf.MyCRMParamEmpresaConf);
    m.Edit("valor_patrimonio", c.txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue);
    m.Flag("receber_emails_act", c.chkContactsContactsViewMainAddPersonalReceiveEMailValue);
    m.Flag("receber_correspondencias_act", c.chkContactsContactsViewMainAddPersonalReceiveCorrespondenceValue);
    for (std::size_t k = 0; k < c.txtContactsContactsViewAdditionalFieldValue.size(); ++k) {
        QLineEdit *edit = c.txtContactsContactsViewAdditionalFieldValue[k];
        // Columns count from 1 with two digits: the first field is is_campo_01, the tenth
        // is_campo_10.
        const QString sColumn = QStringLiteral("is_campo_%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        m.Seen(sColumn, edit);
        if (Writable(edit))
            columns.append({sColumn, Text(edit->text())});
    }
}

} // namespace

namespace ContactEditValues {

// Must be run in the same way for both snapshots, as the save compares their written forms. A kind
// or format read differently the second time would look like a change by the agent.
TContactEditValues Collect(const TContactsViewDynamic &c)
{
    TContactEditValues values;
    Main(c, values.vMain);
    // Priorities count the rows present, not their places in the view. With three phones and the
    // second removed, the third goes from priority 3 to 2, so the save writes its prioridade
    // although its number is the same.
    int nPriority = 0;
    for (const TContactViewRow &row : c.vPhones)
        if (row.txtValue)
            values.vPhones.append(
                {row.sIDFromDB,
                 {Integer(IdOf(MyCRMParamConf.MyCRMParamTelefoneConf, Name(row.lblDesc), 0)),
                  Text(TUtil::KeepDialChars(row.txtValue->text())), Integer(++nPriority)}});
    // The web site, Facebook and LinkedIn are told apart by their kind, 0 to 2.
    for (std::size_t k = 0; k < c.txtWeb.size(); ++k)
        if (c.txtWeb[k])
            values.vInternet.append({c.vWebIDFromDB[k],
                                     {Integer(static_cast<int>(k)), Text(c.txtWeb[k]->text()),
                                      Integer(static_cast<int>(k) + 1)}});
    // E-mails start again at 1 although they share the table with the web entries, whose
    // priorities are fixed at their place plus one. Priority therefore orders rows within their
    // group, not across the whole table.
    nPriority = 0;
    for (const TContactViewRow &row : c.vEMails)
        if (row.txtValue)
            values.vInternet.append({row.sIDFromDB,
                                     {Integer(IdOf(MyCRMParamConf.MyCRMParamEMailConf, Name(row.lblDesc), 4)),
                                      Text(row.txtValue->text()), Integer(++nPriority)}});
    nPriority = 0;
    for (const TContactViewAddressRow &row : c.vAddresses) {
        // An address has many boxes, so its heading label decides whether the row exists.
        if (!row.lblSession)
            continue;
        // A missing box gives an empty text instead of being skipped, because the row's values are
        // matched to the columns by position and one gap would shift those after it.
        const auto field = [&](TContactAddressValue tField) {
            const QLineEdit *edit = row.txtValue[tField];
            return Text(edit ? edit->text() : QString());
        };
        // The zip code is read through its mask, unlike the other address fields, and stands just
        // before the priority as in the column list.
        const QLineEdit *zip = row.txtValue[ADDRESS_ZIP];
        values.vAddresses.append(
            {row.sIDFromDB,
             {Integer(IdOf(MyCRMParamConf.MyCRMParamEnderecoConf, Name(row.lblSession), 0)), field(ADDRESS_STREET),
              field(ADDRESS_NUMBER), field(ADDRESS_COMPLEMENT), field(ADDRESS_DISTRICT), field(ADDRESS_CITY),
              field(ADDRESS_STATE), field(ADDRESS_COUNTRY),
              Text(zip ? ContactViewMasks::Text(*zip, QString::fromLatin1(ContactViewMasks::sZipCode)) : QString()),
              Integer(++nPriority)}});
    }
    return values;
}

QList<TContactTextBox> TextBoxes(const TContactsViewDynamic &c)
{
    QList<TContactTextBox> vBoxes;
    const auto add = [&vBoxes](const QString &sTable, const QString &sColumn, QLineEdit *edit) {
        if (edit)
            vBoxes.append({sTable, sColumn, edit});
    };
    // Main needs a list to fill, but here the values are thrown away and only the boxes it reports
    // are used.
    QList<QPair<QString, QString>> vIgnored;
    Main(c, vIgnored, [&](const QString &sColumn, QLineEdit *edit) { add(sMainTable, sColumn, edit); });
    // Column 1 is the one holding the text the agent types; column 0 is the kind and column 2 the
    // priority, neither of which has a text box.
    for (const TContactViewRow &row : c.vPhones)
        add(sPhoneTable, vPhoneColumns[1], row.txtValue);
    // These are guarded pointers, so a box that was deleted reads as null and is skipped by add.
    for (const QPointer<QLineEdit> &web : c.txtWeb)
        add(sInternetTable, vInternetColumns[1], web);
    for (const TContactViewRow &row : c.vEMails)
        add(sInternetTable, vInternetColumns[1], row.txtValue);
    // The address boxes in the order of their columns, after the kind.
    static constexpr TContactAddressValue vAddressBoxes[] = {ADDRESS_STREET,   ADDRESS_NUMBER, ADDRESS_COMPLEMENT,
                                                             ADDRESS_DISTRICT, ADDRESS_CITY,   ADDRESS_STATE,
                                                             ADDRESS_COUNTRY,  ADDRESS_ZIP};
    // The kind takes column 0, hence the plus one: the street, box 0, goes with logradouro in
    // column 1, and the zip code, box 7, with cep in column 8. The box list above must keep to
    // that order.
    for (const TContactViewAddressRow &row : c.vAddresses)
        for (std::size_t k = 0; k < std::size(vAddressBoxes); ++k)
            add(sAddressTable, vAddressColumns[static_cast<qsizetype>(k) + 1], row.txtValue[vAddressBoxes[k]]);
    return vBoxes;
}

} // namespace ContactEditValues
