#pragma once

#include "SummaryFileRules.h"
#include "widgets/ChildScreen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// What the calling screen hands to an occurrence or response e-mail: the occurrence as it shows it
// (the key, the company's name and the description always; the other facts when the register shows
// them), the responsible user and, for a response, the response as its screen shows it.
struct EmailRequest {
    SummaryFileRules::Occurrence occurrence;
    bool fromRegister = true;  // false: the facts are read from the occurrence row when the mail is sent
    QString responsible;       // the calling screen's responsible user (matrícula)
    QString callerForm;        // the response screen that called: "frmMovXaRes" or "frmMovXaMRes"
    SummaryFileRules::Response response;
    QString deliveryDigits;    // the response's delivery date, DDMMYYYY
};

// The occurrence and response e-mails: a summary file in the e-mail folder, one queued mail with the
// file as its attachment and, when asked, a follow-up or response that records the sending. A mail is
// sent once; the sending is recorded only together with the queued mail.
class OccurrenceEmailScreen : public ChildScreen {
    Q_OBJECT
public:
    void setRequest(const EmailRequest& request);
    bool load() override;

protected:
    enum class Kind { Occurrence, Response };
    OccurrenceEmailScreen(Kind kind, const QString& formName, const QString& designCaption, Services& services,
                          QWidget* parent);

    bool enterPressed(QWidget* field) override;
    bool f2Pressed(QWidget* field) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    bool loadSender();
    bool loadFolder();
    bool readOccurrence(SummaryFileRules::Occurrence& occurrence);
    bool checkStatus();
    bool validate();
    void cmdIncluir_Click();
    void openAddressBook();
    void padFreeText(QTextEdit* box);

    Kind kind_;
    EmailRequest request_;
    QString senderName_;
    QString folder_;
    QString subject_;
    bool validating_ = false;

    QLineEdit* txtTipoEmpresaInicial;
    QLineEdit* txtCodigoEmpresaInicial;
    QLabel* lblEmpresa;
    QLineEdit* txtOcorrencia;
    QLineEdit* txtDescricaoOcorrencia;
    QLabel* lblEmailResponsavel = nullptr;  // the occurrence: shown only
    QLineEdit* txtEmailResponsavel = nullptr;  // the response: typed
    QPushButton* cmdPara;
    QTextEdit* txtEmailPara;
    QPushButton* cmdCC;
    QTextEdit* txtEmailCC;
    QLabel* lblAssunto;
    QLabel* lblDescricao;
    QTextEdit* txtDescricao;
    QTextEdit* txtDescricao1;
    QCheckBox* chkRegEnvio;
    QLineEdit* txtStatus = nullptr;
    QLabel* lblNomeStatus = nullptr;
    QPushButton* cmdIncluir;
    QPushButton* cmdFim;
};

class frmMovXaEmail : public OccurrenceEmailScreen {
    Q_OBJECT
public:
    explicit frmMovXaEmail(Services& services, QWidget* parent = nullptr)
        : OccurrenceEmailScreen(Kind::Occurrence, QStringLiteral("frmMovXaEmail"),
                                QStringLiteral("Envio de Ocorrência por Email"), services, parent) {}
};

class frmMovXaEmaiR : public OccurrenceEmailScreen {
    Q_OBJECT
public:
    explicit frmMovXaEmaiR(Services& services, QWidget* parent = nullptr)
        : OccurrenceEmailScreen(Kind::Response, QStringLiteral("frmMovXaEmaiR"),
                                QStringLiteral("Envio de Resposta de Ocorrência por Email"), services, parent) {}
};
