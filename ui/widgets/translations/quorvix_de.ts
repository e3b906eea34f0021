<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AccessibleName</name>
    <message>
        <source>八进制</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>编辑框4</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>编辑框3</source>
        <translation>Aktuelle Basis</translation>
    </message>
    <message>
        <source>编辑框2</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>编辑框1</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>分组框1</source>
        <translation>Anzeigebereich</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>字母C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>字母B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>字母A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>字母F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>字母E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>字母D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>组合框1</source>
        <translation>Anstehende Rechenart</translation>
    </message>
    <message>
        <source>按钮22</source>
        <translation>Ziffern und Operatoren</translation>
    </message>
    <message>
        <source>按钮21</source>
        <translation>Ziffern und Operatoren</translation>
    </message>
    <message>
        <source>按钮20</source>
        <translation>Buchstaben und Basen</translation>
    </message>
    <message>
        <source>按钮19</source>
        <translation>Buchstaben und Basen</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>等号</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>除号</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>乘号</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>减号</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>加号</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>数字0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>数字9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>数字8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>数字7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>数字6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>数字5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>数字4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>数字3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>数字2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>数字1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>选择夹1</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>二进制</source>
        <translation>BIN</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>OKT</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>DEZ</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>存在小数点</source>
        <translation>Zahl mit Dezimalpunkt nicht umrechenbar</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Außerhalb des 32-Bit-Bereichs</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>Keine ganze Zahl, nicht umrechenbar</translation>
    </message>
    <message>
        <source>不是本进制的数</source>
        <translation>Einfügen nicht möglich: keine Zahl dieser Basis</translation>
    </message>
    <message>
        <source>粘贴内容过长</source>
        <translation>Einfügen nicht möglich: Text zu lang</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>八进制（基数 8）</source>
        <translation>Oktal (Basis 8)</translation>
    </message>
    <message>
        <source>把显示的数换成八进制；数字 0 到 7 可用</source>
        <translation>Zeigt die Zahl zur Basis 8; die Ziffern 0 bis 7 sind verfügbar</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>待算运算的符号</source>
        <translation>Das Zeichen der anstehenden Rechenart</translation>
    </message>
    <message>
        <source>当前进制</source>
        <translation>Aktuelle Basis</translation>
    </message>
    <message>
        <source>当前的进制：2、8、10 或 16</source>
        <translation>Die aktuelle Basis: 2, 8, 10 oder 16</translation>
    </message>
    <message>
        <source>第一个数</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>待算运算的第一个数，或换进制之前显示的数</source>
        <translation>Die erste Zahl der anstehenden Rechnung oder die Zahl, die vor dem letzten Basiswechsel angezeigt wurde</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>正在输入的数或上次的结果</source>
        <translation>Die eingegebene Zahl oder das letzte Ergebnis</translation>
    </message>
    <message>
        <source>十六进制（基数 16）</source>
        <translation>Hexadezimal (Basis 16)</translation>
    </message>
    <message>
        <source>把显示的数换成十六进制；字母 A 到 F 也作数字</source>
        <translation>Zeigt die Zahl zur Basis 16; die Buchstaben A bis F dienen auch als Ziffern</translation>
    </message>
    <message>
        <source>十进制（基数 10）</source>
        <translation>Dezimal (Basis 10)</translation>
    </message>
    <message>
        <source>把显示的数换成十进制，唯一可用小数点的进制</source>
        <translation>Zeigt die Zahl zur Basis 10, der einzigen Basis mit Dezimalpunkt</translation>
    </message>
    <message>
        <source>二进制（基数 2）</source>
        <translation>Binär (Basis 2)</translation>
    </message>
    <message>
        <source>把显示的数换成二进制；只有数字 0 和 1 可用</source>
        <translation>Zeigt die Zahl zur Basis 2; nur die Ziffern 0 und 1 sind verfügbar</translation>
    </message>
    <message>
        <source>十六进制数字 C（十二）</source>
        <translation>Hexadezimalziffer C (zwölf)</translation>
    </message>
    <message>
        <source>在显示的数后加上 C</source>
        <translation>Hängt C an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>十六进制数字 B（十一）</source>
        <translation>Hexadezimalziffer B (elf)</translation>
    </message>
    <message>
        <source>在显示的数后加上 B</source>
        <translation>Hängt B an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>十六进制数字 A（十）</source>
        <translation>Hexadezimalziffer A (zehn)</translation>
    </message>
    <message>
        <source>在显示的数后加上 A</source>
        <translation>Hängt A an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>十六进制数字 F（十五）</source>
        <translation>Hexadezimalziffer F (fünfzehn)</translation>
    </message>
    <message>
        <source>在显示的数后加上 F</source>
        <translation>Hängt F an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>十六进制数字 E（十四）</source>
        <translation>Hexadezimalziffer E (vierzehn)</translation>
    </message>
    <message>
        <source>在显示的数后加上 E</source>
        <translation>Hängt E an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>十六进制数字 D（十三）</source>
        <translation>Hexadezimalziffer D (dreizehn)</translation>
    </message>
    <message>
        <source>在显示的数后加上 D</source>
        <translation>Hängt D an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>待算的运算</source>
        <translation>Anstehende Rechenart</translation>
    </message>
    <message>
        <source>按等号时要算的运算</source>
        <translation>Die Rechenart, die Gleich ausführt</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>显示数字和运算符的那一页</source>
        <translation>Zeigt die Seite mit den Ziffern und den Operatoren</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>显示字母和进制键的那一页</source>
        <translation>Zeigt die Seite mit den Buchstaben und den Basistasten</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>删去显示的数的最后一个字符</source>
        <translation>Entfernt das letzte Zeichen der angezeigten Zahl</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>忘掉第一个数和待算的运算，显示 0</source>
        <translation>Verwirft die erste Zahl und die anstehende Rechenart und zeigt 0</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>以显示的数为第二个数算出待算的运算</source>
        <translation>Führt die anstehende Rechnung mit der angezeigten Zahl als zweiter Zahl aus</translation>
    </message>
    <message>
        <source>除</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>以显示的数为被除数，等着除数</source>
        <translation>Nimmt die angezeigte Zahl als Dividenden und wartet auf den Divisor</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>以显示的数为第一个因数，等着第二个</source>
        <translation>Nimmt die angezeigte Zahl als ersten Faktor und wartet auf den zweiten</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>以显示的数为被减数，等着减数</source>
        <translation>Nimmt die angezeigte Zahl als Minuenden und wartet auf den Subtrahenden</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>以显示的数为第一个加数，等着第二个</source>
        <translation>Nimmt die angezeigte Zahl als ersten Summanden und wartet auf den zweiten</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>在显示的数后加上小数点，每个数只加一次</source>
        <translation>Hängt einen Dezimalpunkt an die angezeigte Zahl an, einmal pro Zahl</translation>
    </message>
    <message>
        <source>数字 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <source>在显示的数后加上 0</source>
        <translation>Hängt 0 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <source>在显示的数后加上 9</source>
        <translation>Hängt 9 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <source>在显示的数后加上 8</source>
        <translation>Hängt 8 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>在显示的数后加上 7</source>
        <translation>Hängt 7 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <source>在显示的数后加上 6</source>
        <translation>Hängt 6 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>在显示的数后加上 5</source>
        <translation>Hängt 5 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>在显示的数后加上 4</source>
        <translation>Hängt 4 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>在显示的数后加上 3</source>
        <translation>Hängt 3 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>在显示的数后加上 2</source>
        <translation>Hängt 2 an die angezeigte Zahl an</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>在显示的数后加上 1</source>
        <translation>Hängt 1 an die angezeigte Zahl an</translation>
    </message>
</context>
</TS>
