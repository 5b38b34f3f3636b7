// The DXCC list the DX, HF beam and EME windows share: the built-in entries, the
// separator changed under a list without losing its selection, an entry found again by
// its text whatever the separator, and the coordinates in the station's decimal separator.

#include "ui/common/DxccListModel.h"

#include <QComboBox>
#include <QTest>

using namespace orv;
using namespace orv::ui;

class DxccListModelTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheBuiltInListWithTheChosenSeparator() {
        DxccListModel model;
        QVERIFY(model.rowCount() > 300);
        QCOMPARE(static_cast<std::size_t>(model.rowCount()), DxccListModel::builtInEntries().size());
        const int malta = model.rowOf("9H\tMalta (Eu)\t35,88N\t14,42E\tUTC+1");
        QVERIFY(malta >= 0);

        QComboBox list;
        list.setModel(&model);
        list.setCurrentIndex(malta);
        model.setSeparator("=");
        QCOMPARE(list.currentIndex(), malta);
        QCOMPARE(list.currentText(), QStringLiteral("9H=Malta (Eu)=35,88N=14,42E=UTC+1"));
        // Found again by the text it had under another separator.
        QCOMPARE(model.rowOf("9H/Malta (Eu)/35,88N/14,42E/UTC+1"), malta);
        QCOMPARE(model.rowOf("9H=Malta (Eu)=35,88N=14,42E=UTC+3"), -1);

        model.setDecimalSeparator('.');
        QCOMPARE(model.entry(malta)->latitude, std::string("35.88N"));
        QCOMPARE(list.currentText(), QStringLiteral("9H=Malta (Eu)=35.88N=14.42E=UTC+1"));
        QVERIFY(!model.entry(-1) && !model.entry(model.rowCount()));
        QVERIFY(model.entryText(model.rowCount()).empty());
    }
};

QTEST_MAIN(DxccListModelTest)
#include "test_dxcc_list_model.moc"
