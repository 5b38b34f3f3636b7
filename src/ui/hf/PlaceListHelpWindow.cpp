#include "PlaceListHelpWindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orv::ui {

PlaceListHelpWindow::PlaceListHelpWindow(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QStringLiteral("FormHelpMyList"));
    MemoHelp = new QPlainTextEdit(this);
    MemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    MemoHelp->setReadOnly(true);
    MemoHelp->setMinimumSize(560, 300);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoHelp);
    retranslateUi();
}

QString PlaceListHelpWindow::helpText() const {
    return MemoHelp->toPlainText();
}

void PlaceListHelpWindow::retranslateUi() {
    setWindowTitle(tr("Orvantis Help My List"));
    const QStringList lines{
        tr("To load a personnal list, click the button MY LIST with the right button of "),
        tr("your mouse and choose the relevant .bdx file in the directory of Orvantis."),
        tr("An example of a .bdx file is given as a model for writing your own files."),
        tr("The file \" example.bdx \" is in text format and may be opened with"),
        tr("the Note Pad for example."),
        tr("The structure is strict. Each field must be separated by a tabulation."),
        tr("- 1st field : Prefix or number or any other reference mark"),
        tr("- 2nd field : Name of the location or call or any other name"),
        tr("- 3rd field : Lattitude such as xxx.xxN or xxx.xxS"),
        tr("- 4th field : Longitude such as yyy.yyE or yyy.xxW"),
        tr("- 5th field : optional comment"),
        tr("Latitude and longitude are MANDATORY in decimal format."),
        tr("The decimal part is not mandatory."),
        tr("The 3 following characters are not authorized inside the texts : = / _ "),
        tr("Lines beginning with the character [ are considered as comments and not treated."),
    };
    MemoHelp->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace orv::ui
