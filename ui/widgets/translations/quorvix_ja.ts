<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>AccessibleName</name>
    <message>
        <source>八进制</source>
        <translation>8進数</translation>
    </message>
    <message>
        <source>编辑框4</source>
        <translation>演算子</translation>
    </message>
    <message>
        <source>编辑框3</source>
        <translation>現在の基数</translation>
    </message>
    <message>
        <source>编辑框2</source>
        <translation>最初の数</translation>
    </message>
    <message>
        <source>编辑框1</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>分组框1</source>
        <translation>表示欄</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>16進数</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>10進数</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>2進数</translation>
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
        <translation>保留中の演算</translation>
    </message>
    <message>
        <source>按钮22</source>
        <translation>数字と演算子</translation>
    </message>
    <message>
        <source>按钮21</source>
        <translation>数字と演算子</translation>
    </message>
    <message>
        <source>按钮20</source>
        <translation>英字と基数</translation>
    </message>
    <message>
        <source>按钮19</source>
        <translation>英字と基数</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>等号</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>除号</source>
        <translation>割る</translation>
    </message>
    <message>
        <source>乘号</source>
        <translation>掛ける</translation>
    </message>
    <message>
        <source>减号</source>
        <translation>引く</translation>
    </message>
    <message>
        <source>加号</source>
        <translation>足す</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>小数点</translation>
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
        <translation>キー</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>二进制</source>
        <translation>2進</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>8進</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>10進</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>存在小数点</source>
        <translation>小数点を含む数は変換できません</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>32ビットの範囲を超えています</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>整数ではないため変換できません</translation>
    </message>
    <message>
        <source>不是本进制的数</source>
        <translation>この基数の数ではないため貼り付けできません</translation>
    </message>
    <message>
        <source>粘贴内容过长</source>
        <translation>長すぎるため貼り付けできません</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>八进制（基数 8）</source>
        <translation>8進数（基数 8）</translation>
    </message>
    <message>
        <source>把显示的数换成八进制；数字 0 到 7 可用</source>
        <translation>表示中の数を8進数にします。数字 0～7 が使えます</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>演算子</translation>
    </message>
    <message>
        <source>待算运算的符号</source>
        <translation>保留中の演算の記号</translation>
    </message>
    <message>
        <source>当前进制</source>
        <translation>現在の基数</translation>
    </message>
    <message>
        <source>当前的进制：2、8、10 或 16</source>
        <translation>現在の基数：2、8、10、16 のいずれか</translation>
    </message>
    <message>
        <source>第一个数</source>
        <translation>最初の数</translation>
    </message>
    <message>
        <source>待算运算的第一个数，或换进制之前显示的数</source>
        <translation>保留中の演算の最初の数、または直前の基数変換の前に表示されていた数</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>正在输入的数或上次的结果</source>
        <translation>入力中の数または直前の結果</translation>
    </message>
    <message>
        <source>十六进制（基数 16）</source>
        <translation>16進数（基数 16）</translation>
    </message>
    <message>
        <source>把显示的数换成十六进制；字母 A 到 F 也作数字</source>
        <translation>表示中の数を16進数にします。英字 A～F も数字として使えます</translation>
    </message>
    <message>
        <source>十进制（基数 10）</source>
        <translation>10進数（基数 10）</translation>
    </message>
    <message>
        <source>把显示的数换成十进制，唯一可用小数点的进制</source>
        <translation>表示中の数を10進数にします。小数点が使えるのは10進数だけです</translation>
    </message>
    <message>
        <source>二进制（基数 2）</source>
        <translation>2進数（基数 2）</translation>
    </message>
    <message>
        <source>把显示的数换成二进制；只有数字 0 和 1 可用</source>
        <translation>表示中の数を2進数にします。使える数字は 0 と 1 だけです</translation>
    </message>
    <message>
        <source>十六进制数字 C（十二）</source>
        <translation>16進数の数字 C（12）</translation>
    </message>
    <message>
        <source>在显示的数后加上 C</source>
        <translation>表示中の数の後に C を付けます</translation>
    </message>
    <message>
        <source>十六进制数字 B（十一）</source>
        <translation>16進数の数字 B（11）</translation>
    </message>
    <message>
        <source>在显示的数后加上 B</source>
        <translation>表示中の数の後に B を付けます</translation>
    </message>
    <message>
        <source>十六进制数字 A（十）</source>
        <translation>16進数の数字 A（10）</translation>
    </message>
    <message>
        <source>在显示的数后加上 A</source>
        <translation>表示中の数の後に A を付けます</translation>
    </message>
    <message>
        <source>十六进制数字 F（十五）</source>
        <translation>16進数の数字 F（15）</translation>
    </message>
    <message>
        <source>在显示的数后加上 F</source>
        <translation>表示中の数の後に F を付けます</translation>
    </message>
    <message>
        <source>十六进制数字 E（十四）</source>
        <translation>16進数の数字 E（14）</translation>
    </message>
    <message>
        <source>在显示的数后加上 E</source>
        <translation>表示中の数の後に E を付けます</translation>
    </message>
    <message>
        <source>十六进制数字 D（十三）</source>
        <translation>16進数の数字 D（13）</translation>
    </message>
    <message>
        <source>在显示的数后加上 D</source>
        <translation>表示中の数の後に D を付けます</translation>
    </message>
    <message>
        <source>待算的运算</source>
        <translation>保留中の演算</translation>
    </message>
    <message>
        <source>按等号时要算的运算</source>
        <translation>イコールで計算される演算</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>显示数字和运算符的那一页</source>
        <translation>数字と演算子のページを表示します</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>显示字母和进制键的那一页</source>
        <translation>英字と基数キーのページを表示します</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>删去显示的数的最后一个字符</source>
        <translation>表示中の数の最後の文字を消します</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>忘掉第一个数和待算的运算，显示 0</source>
        <translation>最初の数と保留中の演算を消去し、0 を表示します</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>以显示的数为第二个数算出待算的运算</source>
        <translation>表示中の数を2番目の数として保留中の演算を計算します</translation>
    </message>
    <message>
        <source>除</source>
        <translation>割り算</translation>
    </message>
    <message>
        <source>以显示的数为被除数，等着除数</source>
        <translation>表示中の数を被除数とし、除数の入力を待ちます</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>掛け算</translation>
    </message>
    <message>
        <source>以显示的数为第一个因数，等着第二个</source>
        <translation>表示中の数を最初の因数とし、次の因数の入力を待ちます</translation>
    </message>
    <message>
        <source>减</source>
        <translation>引き算</translation>
    </message>
    <message>
        <source>以显示的数为被减数，等着减数</source>
        <translation>表示中の数を被減数とし、減数の入力を待ちます</translation>
    </message>
    <message>
        <source>加</source>
        <translation>足し算</translation>
    </message>
    <message>
        <source>以显示的数为第一个加数，等着第二个</source>
        <translation>表示中の数を最初の加数とし、次の加数の入力を待ちます</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>在显示的数后加上小数点，每个数只加一次</source>
        <translation>表示中の数に小数点を付けます（1つの数に1回だけ）</translation>
    </message>
    <message>
        <source>数字 0</source>
        <translation>数字 0</translation>
    </message>
    <message>
        <source>在显示的数后加上 0</source>
        <translation>表示中の数の後に 0 を付けます</translation>
    </message>
    <message>
        <source>数字 9</source>
        <translation>数字 9</translation>
    </message>
    <message>
        <source>在显示的数后加上 9</source>
        <translation>表示中の数の後に 9 を付けます</translation>
    </message>
    <message>
        <source>数字 8</source>
        <translation>数字 8</translation>
    </message>
    <message>
        <source>在显示的数后加上 8</source>
        <translation>表示中の数の後に 8 を付けます</translation>
    </message>
    <message>
        <source>数字 7</source>
        <translation>数字 7</translation>
    </message>
    <message>
        <source>在显示的数后加上 7</source>
        <translation>表示中の数の後に 7 を付けます</translation>
    </message>
    <message>
        <source>数字 6</source>
        <translation>数字 6</translation>
    </message>
    <message>
        <source>在显示的数后加上 6</source>
        <translation>表示中の数の後に 6 を付けます</translation>
    </message>
    <message>
        <source>数字 5</source>
        <translation>数字 5</translation>
    </message>
    <message>
        <source>在显示的数后加上 5</source>
        <translation>表示中の数の後に 5 を付けます</translation>
    </message>
    <message>
        <source>数字 4</source>
        <translation>数字 4</translation>
    </message>
    <message>
        <source>在显示的数后加上 4</source>
        <translation>表示中の数の後に 4 を付けます</translation>
    </message>
    <message>
        <source>数字 3</source>
        <translation>数字 3</translation>
    </message>
    <message>
        <source>在显示的数后加上 3</source>
        <translation>表示中の数の後に 3 を付けます</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>数字 2</translation>
    </message>
    <message>
        <source>在显示的数后加上 2</source>
        <translation>表示中の数の後に 2 を付けます</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>数字 1</translation>
    </message>
    <message>
        <source>在显示的数后加上 1</source>
        <translation>表示中の数の後に 1 を付けます</translation>
    </message>
</context>
</TS>
