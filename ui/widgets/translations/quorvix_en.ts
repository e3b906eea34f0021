<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AccessibleName</name>
    <message>
        <source>八进制</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>编辑框4</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>编辑框3</source>
        <translation>Current base</translation>
    </message>
    <message>
        <source>编辑框2</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>编辑框1</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>分组框1</source>
        <translation>Display area</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>Binary</translation>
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
        <translation>Pending operation</translation>
    </message>
    <message>
        <source>按钮22</source>
        <translation>Digits and operators</translation>
    </message>
    <message>
        <source>按钮21</source>
        <translation>Digits and operators</translation>
    </message>
    <message>
        <source>按钮20</source>
        <translation>Letters and bases</translation>
    </message>
    <message>
        <source>按钮19</source>
        <translation>Letters and bases</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>等号</source>
        <translation>Equals</translation>
    </message>
    <message>
        <source>除号</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>乘号</source>
        <translation>Multiply</translation>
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
        <translation>Decimal point</translation>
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
        <translation>Keys</translation>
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
        <translation>OCT</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>存在小数点</source>
        <translation>Cannot convert: number has a decimal point</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Out of range: more than 32 bits</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>Cannot convert: not a whole number</translation>
    </message>
    <message>
        <source>不是本进制的数</source>
        <translation>Cannot paste: not a number in this base</translation>
    </message>
    <message>
        <source>粘贴内容过长</source>
        <translation>Cannot paste: text too long</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>八进制（基数 8）</source>
        <translation>Octal (base 8)</translation>
    </message>
    <message>
        <source>把显示的数换成八进制；数字 0 到 7 可用</source>
        <translation>Shows the number in base 8; the digits 0 to 7 can be used</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>待算运算的符号</source>
        <translation>The sign of the pending operation</translation>
    </message>
    <message>
        <source>当前进制</source>
        <translation>Current base</translation>
    </message>
    <message>
        <source>当前的进制：2、8、10 或 16</source>
        <translation>The current base: 2, 8, 10 or 16</translation>
    </message>
    <message>
        <source>第一个数</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>待算运算的第一个数，或换进制之前显示的数</source>
        <translation>The first number of the pending operation, or the number shown before the last change of base</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>正在输入的数或上次的结果</source>
        <translation>The number being entered or the last result</translation>
    </message>
    <message>
        <source>十六进制（基数 16）</source>
        <translation>Hexadecimal (base 16)</translation>
    </message>
    <message>
        <source>把显示的数换成十六进制；字母 A 到 F 也作数字</source>
        <translation>Shows the number in base 16; the letters A to F serve as digits too</translation>
    </message>
    <message>
        <source>十进制（基数 10）</source>
        <translation>Decimal (base 10)</translation>
    </message>
    <message>
        <source>把显示的数换成十进制，唯一可用小数点的进制</source>
        <translation>Shows the number in base 10, the only base with a decimal point</translation>
    </message>
    <message>
        <source>二进制（基数 2）</source>
        <translation>Binary (base 2)</translation>
    </message>
    <message>
        <source>把显示的数换成二进制；只有数字 0 和 1 可用</source>
        <translation>Shows the number in base 2; only the digits 0 and 1 can be used</translation>
    </message>
    <message>
        <source>十六进制数字 C（十二）</source>
        <translation>Hexadecimal digit C (twelve)</translation>
    </message>
    <message>
        <source>在显示的数后加上 C</source>
        <translation>Appends C to the number shown</translation>
    </message>
    <message>
        <source>十六进制数字 B（十一）</source>
        <translation>Hexadecimal digit B (eleven)</translation>
    </message>
    <message>
        <source>在显示的数后加上 B</source>
        <translation>Appends B to the number shown</translation>
    </message>
    <message>
        <source>十六进制数字 A（十）</source>
        <translation>Hexadecimal digit A (ten)</translation>
    </message>
    <message>
        <source>在显示的数后加上 A</source>
        <translation>Appends A to the number shown</translation>
    </message>
    <message>
        <source>十六进制数字 F（十五）</source>
        <translation>Hexadecimal digit F (fifteen)</translation>
    </message>
    <message>
        <source>在显示的数后加上 F</source>
        <translation>Appends F to the number shown</translation>
    </message>
    <message>
        <source>十六进制数字 E（十四）</source>
        <translation>Hexadecimal digit E (fourteen)</translation>
    </message>
    <message>
        <source>在显示的数后加上 E</source>
        <translation>Appends E to the number shown</translation>
    </message>
    <message>
        <source>十六进制数字 D（十三）</source>
        <translation>Hexadecimal digit D (thirteen)</translation>
    </message>
    <message>
        <source>在显示的数后加上 D</source>
        <translation>Appends D to the number shown</translation>
    </message>
    <message>
        <source>待算的运算</source>
        <translation>Pending operation</translation>
    </message>
    <message>
        <source>按等号时要算的运算</source>
        <translation>The operation that equals works out</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>显示数字和运算符的那一页</source>
        <translation>Shows the page with the digits and the operators</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>显示字母和进制键的那一页</source>
        <translation>Shows the page with the letters and the base keys</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>删去显示的数的最后一个字符</source>
        <translation>Removes the last character of the number shown</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>忘掉第一个数和待算的运算，显示 0</source>
        <translation>Forgets the first number and the pending operation, and shows 0</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Equals</translation>
    </message>
    <message>
        <source>以显示的数为第二个数算出待算的运算</source>
        <translation>Works out the pending operation with the number shown as the second number</translation>
    </message>
    <message>
        <source>除</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>以显示的数为被除数，等着除数</source>
        <translation>Takes the number shown as the dividend and waits for the divisor</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>以显示的数为第一个因数，等着第二个</source>
        <translation>Takes the number shown as the first factor and waits for the second</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>以显示的数为被减数，等着减数</source>
        <translation>Takes the number shown as the minuend and waits for the subtrahend</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>以显示的数为第一个加数，等着第二个</source>
        <translation>Takes the number shown as the first addend and waits for the second</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>在显示的数后加上小数点，每个数只加一次</source>
        <translation>Appends a decimal point to the number shown, once per number</translation>
    </message>
    <message>
        <source>数字 0</source>
        <translation>Digit 0</translation>
    </message>
    <message>
        <source>在显示的数后加上 0</source>
        <translation>Appends 0 to the number shown</translation>
    </message>
    <message>
        <source>数字 9</source>
        <translation>Digit 9</translation>
    </message>
    <message>
        <source>在显示的数后加上 9</source>
        <translation>Appends 9 to the number shown</translation>
    </message>
    <message>
        <source>数字 8</source>
        <translation>Digit 8</translation>
    </message>
    <message>
        <source>在显示的数后加上 8</source>
        <translation>Appends 8 to the number shown</translation>
    </message>
    <message>
        <source>数字 7</source>
        <translation>Digit 7</translation>
    </message>
    <message>
        <source>在显示的数后加上 7</source>
        <translation>Appends 7 to the number shown</translation>
    </message>
    <message>
        <source>数字 6</source>
        <translation>Digit 6</translation>
    </message>
    <message>
        <source>在显示的数后加上 6</source>
        <translation>Appends 6 to the number shown</translation>
    </message>
    <message>
        <source>数字 5</source>
        <translation>Digit 5</translation>
    </message>
    <message>
        <source>在显示的数后加上 5</source>
        <translation>Appends 5 to the number shown</translation>
    </message>
    <message>
        <source>数字 4</source>
        <translation>Digit 4</translation>
    </message>
    <message>
        <source>在显示的数后加上 4</source>
        <translation>Appends 4 to the number shown</translation>
    </message>
    <message>
        <source>数字 3</source>
        <translation>Digit 3</translation>
    </message>
    <message>
        <source>在显示的数后加上 3</source>
        <translation>Appends 3 to the number shown</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>Digit 2</translation>
    </message>
    <message>
        <source>在显示的数后加上 2</source>
        <translation>Appends 2 to the number shown</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>Digit 1</translation>
    </message>
    <message>
        <source>在显示的数后加上 1</source>
        <translation>Appends 1 to the number shown</translation>
    </message>
</context>
</TS>
