<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AccessibleName</name>
    <message>
        <source>八进制</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>编辑框4</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>编辑框3</source>
        <translation>Base actual</translation>
    </message>
    <message>
        <source>编辑框2</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>编辑框1</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>分组框1</source>
        <translation>Zona de la pantalla</translation>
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
        <translation>Binario</translation>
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
        <translation>Operación pendiente</translation>
    </message>
    <message>
        <source>按钮22</source>
        <translation>Dígitos y operadores</translation>
    </message>
    <message>
        <source>按钮21</source>
        <translation>Dígitos y operadores</translation>
    </message>
    <message>
        <source>按钮20</source>
        <translation>Letras y bases</translation>
    </message>
    <message>
        <source>按钮19</source>
        <translation>Letras y bases</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>等号</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>除号</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>乘号</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>减号</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>加号</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Punto decimal</translation>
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
        <translation>Teclas</translation>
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
        <translation>No se puede convertir: hay punto decimal</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Fuera de rango: más de 32 bits</translation>
    </message>
    <message>
        <source>不是整数</source>
        <translation>No se puede convertir: no es un número entero</translation>
    </message>
    <message>
        <source>不是本进制的数</source>
        <translation>No se puede pegar: no es un número de esta base</translation>
    </message>
    <message>
        <source>粘贴内容过长</source>
        <translation>No se puede pegar: texto demasiado largo</translation>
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
        <translation>Muestra el número en base 8; se pueden usar los dígitos del 0 al 7</translation>
    </message>
    <message>
        <source>运算符</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>待算运算的符号</source>
        <translation>El signo de la operación pendiente</translation>
    </message>
    <message>
        <source>当前进制</source>
        <translation>Base actual</translation>
    </message>
    <message>
        <source>当前的进制：2、8、10 或 16</source>
        <translation>La base actual: 2, 8, 10 o 16</translation>
    </message>
    <message>
        <source>第一个数</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>待算运算的第一个数，或换进制之前显示的数</source>
        <translation>El primer número de la operación pendiente, o el número mostrado antes del último cambio de base</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>正在输入的数或上次的结果</source>
        <translation>El número que se está escribiendo o el último resultado</translation>
    </message>
    <message>
        <source>十六进制（基数 16）</source>
        <translation>Hexadecimal (base 16)</translation>
    </message>
    <message>
        <source>把显示的数换成十六进制；字母 A 到 F 也作数字</source>
        <translation>Muestra el número en base 16; las letras de la A a la F también sirven de dígitos</translation>
    </message>
    <message>
        <source>十进制（基数 10）</source>
        <translation>Decimal (base 10)</translation>
    </message>
    <message>
        <source>把显示的数换成十进制，唯一可用小数点的进制</source>
        <translation>Muestra el número en base 10, la única base con punto decimal</translation>
    </message>
    <message>
        <source>二进制（基数 2）</source>
        <translation>Binario (base 2)</translation>
    </message>
    <message>
        <source>把显示的数换成二进制；只有数字 0 和 1 可用</source>
        <translation>Muestra el número en base 2; solo se pueden usar los dígitos 0 y 1</translation>
    </message>
    <message>
        <source>十六进制数字 C（十二）</source>
        <translation>Dígito hexadecimal C (doce)</translation>
    </message>
    <message>
        <source>在显示的数后加上 C</source>
        <translation>Añade C al número mostrado</translation>
    </message>
    <message>
        <source>十六进制数字 B（十一）</source>
        <translation>Dígito hexadecimal B (once)</translation>
    </message>
    <message>
        <source>在显示的数后加上 B</source>
        <translation>Añade B al número mostrado</translation>
    </message>
    <message>
        <source>十六进制数字 A（十）</source>
        <translation>Dígito hexadecimal A (diez)</translation>
    </message>
    <message>
        <source>在显示的数后加上 A</source>
        <translation>Añade A al número mostrado</translation>
    </message>
    <message>
        <source>十六进制数字 F（十五）</source>
        <translation>Dígito hexadecimal F (quince)</translation>
    </message>
    <message>
        <source>在显示的数后加上 F</source>
        <translation>Añade F al número mostrado</translation>
    </message>
    <message>
        <source>十六进制数字 E（十四）</source>
        <translation>Dígito hexadecimal E (catorce)</translation>
    </message>
    <message>
        <source>在显示的数后加上 E</source>
        <translation>Añade E al número mostrado</translation>
    </message>
    <message>
        <source>十六进制数字 D（十三）</source>
        <translation>Dígito hexadecimal D (trece)</translation>
    </message>
    <message>
        <source>在显示的数后加上 D</source>
        <translation>Añade D al número mostrado</translation>
    </message>
    <message>
        <source>待算的运算</source>
        <translation>Operación pendiente</translation>
    </message>
    <message>
        <source>按等号时要算的运算</source>
        <translation>La operación que calcula la tecla igual</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>显示数字和运算符的那一页</source>
        <translation>Muestra la página de los dígitos y los operadores</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>显示字母和进制键的那一页</source>
        <translation>Muestra la página de las letras y las teclas de base</translation>
    </message>
    <message>
        <source>退格</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>删去显示的数的最后一个字符</source>
        <translation>Borra el último carácter del número mostrado</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>忘掉第一个数和待算的运算，显示 0</source>
        <translation>Olvida el primer número y la operación pendiente, y muestra 0</translation>
    </message>
    <message>
        <source>等于</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>以显示的数为第二个数算出待算的运算</source>
        <translation>Calcula la operación pendiente con el número mostrado como segundo número</translation>
    </message>
    <message>
        <source>除</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>以显示的数为被除数，等着除数</source>
        <translation>Toma el número mostrado como dividendo y espera el divisor</translation>
    </message>
    <message>
        <source>乘</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>以显示的数为第一个因数，等着第二个</source>
        <translation>Toma el número mostrado como primer factor y espera el segundo</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>以显示的数为被减数，等着减数</source>
        <translation>Toma el número mostrado como minuendo y espera el sustraendo</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>以显示的数为第一个加数，等着第二个</source>
        <translation>Toma el número mostrado como primer sumando y espera el segundo</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>在显示的数后加上小数点，每个数只加一次</source>
        <translation>Añade un punto decimal al número mostrado, una sola vez por número</translation>
    </message>
    <message>
        <source>数字 0</source>
        <translation>Dígito 0</translation>
    </message>
    <message>
        <source>在显示的数后加上 0</source>
        <translation>Añade 0 al número mostrado</translation>
    </message>
    <message>
        <source>数字 9</source>
        <translation>Dígito 9</translation>
    </message>
    <message>
        <source>在显示的数后加上 9</source>
        <translation>Añade 9 al número mostrado</translation>
    </message>
    <message>
        <source>数字 8</source>
        <translation>Dígito 8</translation>
    </message>
    <message>
        <source>在显示的数后加上 8</source>
        <translation>Añade 8 al número mostrado</translation>
    </message>
    <message>
        <source>数字 7</source>
        <translation>Dígito 7</translation>
    </message>
    <message>
        <source>在显示的数后加上 7</source>
        <translation>Añade 7 al número mostrado</translation>
    </message>
    <message>
        <source>数字 6</source>
        <translation>Dígito 6</translation>
    </message>
    <message>
        <source>在显示的数后加上 6</source>
        <translation>Añade 6 al número mostrado</translation>
    </message>
    <message>
        <source>数字 5</source>
        <translation>Dígito 5</translation>
    </message>
    <message>
        <source>在显示的数后加上 5</source>
        <translation>Añade 5 al número mostrado</translation>
    </message>
    <message>
        <source>数字 4</source>
        <translation>Dígito 4</translation>
    </message>
    <message>
        <source>在显示的数后加上 4</source>
        <translation>Añade 4 al número mostrado</translation>
    </message>
    <message>
        <source>数字 3</source>
        <translation>Dígito 3</translation>
    </message>
    <message>
        <source>在显示的数后加上 3</source>
        <translation>Añade 3 al número mostrado</translation>
    </message>
    <message>
        <source>数字 2</source>
        <translation>Dígito 2</translation>
    </message>
    <message>
        <source>在显示的数后加上 2</source>
        <translation>Añade 2 al número mostrado</translation>
    </message>
    <message>
        <source>数字 1</source>
        <translation>Dígito 1</translation>
    </message>
    <message>
        <source>在显示的数后加上 1</source>
        <translation>Añade 1 al número mostrado</translation>
    </message>
</context>
</TS>
