<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AccessibleName</name>
    <message>
        <source>八进制</source>
        <translation>Восьмеричная</translation>
    </message>
    <message>
        <source>编辑框4</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>编辑框3</source>
        <translation>Текущая система счисления</translation>
    </message>
    <message>
        <source>编辑框2</source>
        <translation>Первое число</translation>
    </message>
    <message>
        <source>编辑框1</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>分组框1</source>
        <translation>Область дисплея</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Шестнадцатеричная</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Десятичная</translation>
    </message>
    <message>
        <source>二进制</source>
        <translation>Двоичная</translation>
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
        <translation>Отложенная операция</translation>
    </message>
    <message>
        <source>按钮22</source>
        <translation>Цифры и операции</translation>
    </message>
    <message>
        <source>按钮21</source>
        <translation>Цифры и операции</translation>
    </message>
    <message>
        <source>按钮20</source>
        <translation>Буквы и системы счисления</translation>
    </message>
    <message>
        <source>按钮19</source>
        <translation>Буквы и системы счисления</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>等号</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>除号</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>乘号</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>减号</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>加号</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Десятичная точка</translation>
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
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>二进制</source>
        <translation>ДВ</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>ВОСЬМ</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>ДЕС</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>ШЕСТН</translation>
    </message>
    <message>
        <source>存在小数点</source>
        <translation>Число с десятичной точкой не переводится</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Вне диапазона: больше 32 бит</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>Не целое число, не переводится</translation>
    </message>
    <message>
        <source>不是本进制的数</source>
        <translation>Не вставлено: не число в этой системе</translation>
    </message>
    <message>
        <source>粘贴内容过长</source>
        <translation>Не вставлено: слишком длинный текст</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>八进制（基数 8）</source>
        <translation>Восьмеричная (основание 8)</translation>
    </message>
    <message>
        <source>把显示的数换成八进制；数字 0 到 7 可用</source>
        <translation>Показывает число в восьмеричной системе; доступны цифры от 0 до 7</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>待算运算的符号</source>
        <translation>Знак отложенной операции</translation>
    </message>
    <message>
        <source>当前进制</source>
        <translation>Текущая система счисления</translation>
    </message>
    <message>
        <source>当前的进制：2、8、10 或 16</source>
        <translation>Текущее основание: 2, 8, 10 или 16</translation>
    </message>
    <message>
        <source>第一个数</source>
        <translation>Первое число</translation>
    </message>
    <message>
        <source>待算运算的第一个数，或换进制之前显示的数</source>
        <translation>Первое число отложенной операции или число, показанное до последней смены системы счисления</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>正在输入的数或上次的结果</source>
        <translation>Вводимое число или последний результат</translation>
    </message>
    <message>
        <source>十六进制（基数 16）</source>
        <translation>Шестнадцатеричная (основание 16)</translation>
    </message>
    <message>
        <source>把显示的数换成十六进制；字母 A 到 F 也作数字</source>
        <translation>Показывает число в шестнадцатеричной системе; буквы от A до F тоже служат цифрами</translation>
    </message>
    <message>
        <source>十进制（基数 10）</source>
        <translation>Десятичная (основание 10)</translation>
    </message>
    <message>
        <source>把显示的数换成十进制，唯一可用小数点的进制</source>
        <translation>Показывает число в десятичной системе, единственной с десятичной точкой</translation>
    </message>
    <message>
        <source>二进制（基数 2）</source>
        <translation>Двоичная (основание 2)</translation>
    </message>
    <message>
        <source>把显示的数换成二进制；只有数字 0 和 1 可用</source>
        <translation>Показывает число в двоичной системе; доступны только цифры 0 и 1</translation>
    </message>
    <message>
        <source>十六进制数字 C（十二）</source>
        <translation>Шестнадцатеричная цифра C (двенадцать)</translation>
    </message>
    <message>
        <source>在显示的数后加上 C</source>
        <translation>Добавляет C к показанному числу</translation>
    </message>
    <message>
        <source>十六进制数字 B（十一）</source>
        <translation>Шестнадцатеричная цифра B (одиннадцать)</translation>
    </message>
    <message>
        <source>在显示的数后加上 B</source>
        <translation>Добавляет B к показанному числу</translation>
    </message>
    <message>
        <source>十六进制数字 A（十）</source>
        <translation>Шестнадцатеричная цифра A (десять)</translation>
    </message>
    <message>
        <source>在显示的数后加上 A</source>
        <translation>Добавляет A к показанному числу</translation>
    </message>
    <message>
        <source>十六进制数字 F（十五）</source>
        <translation>Шестнадцатеричная цифра F (пятнадцать)</translation>
    </message>
    <message>
        <source>在显示的数后加上 F</source>
        <translation>Добавляет F к показанному числу</translation>
    </message>
    <message>
        <source>十六进制数字 E（十四）</source>
        <translation>Шестнадцатеричная цифра E (четырнадцать)</translation>
    </message>
    <message>
        <source>在显示的数后加上 E</source>
        <translation>Добавляет E к показанному числу</translation>
    </message>
    <message>
        <source>十六进制数字 D（十三）</source>
        <translation>Шестнадцатеричная цифра D (тринадцать)</translation>
    </message>
    <message>
        <source>在显示的数后加上 D</source>
        <translation>Добавляет D к показанному числу</translation>
    </message>
    <message>
        <source>待算的运算</source>
        <translation>Отложенная операция</translation>
    </message>
    <message>
        <source>按等号时要算的运算</source>
        <translation>Операция, которую выполняет клавиша «равно»</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>显示数字和运算符的那一页</source>
        <translation>Показывает страницу с цифрами и операциями</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>显示字母和进制键的那一页</source>
        <translation>Показывает страницу с буквами и клавишами систем счисления</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>删去显示的数的最后一个字符</source>
        <translation>Удаляет последний символ показанного числа</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>忘掉第一个数和待算的运算，显示 0</source>
        <translation>Забывает первое число и отложенную операцию и показывает 0</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>以显示的数为第二个数算出待算的运算</source>
        <translation>Выполняет отложенную операцию, беря показанное число вторым</translation>
    </message>
    <message>
        <source>除</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>以显示的数为被除数，等着除数</source>
        <translation>Берёт показанное число делимым и ждёт делитель</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>以显示的数为第一个因数，等着第二个</source>
        <translation>Берёт показанное число первым множителем и ждёт второй</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>以显示的数为被减数，等着减数</source>
        <translation>Берёт показанное число уменьшаемым и ждёт вычитаемое</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>以显示的数为第一个加数，等着第二个</source>
        <translation>Берёт показанное число первым слагаемым и ждёт второе</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>在显示的数后加上小数点，每个数只加一次</source>
        <translation>Добавляет к показанному числу десятичную точку, один раз на число</translation>
    </message>
    <message>
        <source>数字 0</source>
        <translation>Цифра 0</translation>
    </message>
    <message>
        <source>在显示的数后加上 0</source>
        <translation>Добавляет 0 к показанному числу</translation>
    </message>
    <message>
        <source>数字 9</source>
        <translation>Цифра 9</translation>
    </message>
    <message>
        <source>在显示的数后加上 9</source>
        <translation>Добавляет 9 к показанному числу</translation>
    </message>
    <message>
        <source>数字 8</source>
        <translation>Цифра 8</translation>
    </message>
    <message>
        <source>在显示的数后加上 8</source>
        <translation>Добавляет 8 к показанному числу</translation>
    </message>
    <message>
        <source>数字 7</source>
        <translation>Цифра 7</translation>
    </message>
    <message>
        <source>在显示的数后加上 7</source>
        <translation>Добавляет 7 к показанному числу</translation>
    </message>
    <message>
        <source>数字 6</source>
        <translation>Цифра 6</translation>
    </message>
    <message>
        <source>在显示的数后加上 6</source>
        <translation>Добавляет 6 к показанному числу</translation>
    </message>
    <message>
        <source>数字 5</source>
        <translation>Цифра 5</translation>
    </message>
    <message>
        <source>在显示的数后加上 5</source>
        <translation>Добавляет 5 к показанному числу</translation>
    </message>
    <message>
        <source>数字 4</source>
        <translation>Цифра 4</translation>
    </message>
    <message>
        <source>在显示的数后加上 4</source>
        <translation>Добавляет 4 к показанному числу</translation>
    </message>
    <message>
        <source>数字 3</source>
        <translation>Цифра 3</translation>
    </message>
    <message>
        <source>在显示的数后加上 3</source>
        <translation>Добавляет 3 к показанному числу</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>Цифра 2</translation>
    </message>
    <message>
        <source>在显示的数后加上 2</source>
        <translation>Добавляет 2 к показанному числу</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>Цифра 1</translation>
    </message>
    <message>
        <source>在显示的数后加上 1</source>
        <translation>Добавляет 1 к показанному числу</translation>
    </message>
</context>
</TS>
